/*
 * Tests how a game's file name becomes a full path, how the bare name is cut from one, and how the
 * start directory is recorded. GameFilePath reads the global StartDirectory, so a test fills that
 * before the call. The fixture empties it after each test, so no folder carries over into the
 * next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "storage/game_path.h"
#include "storage/start_directory.h"

namespace {

class WindowsGamePathTest : public ::testing::Test {
 protected:
  void TearDown() override { StartDirectory[0] = '\0'; }
};

TEST_F(WindowsGamePathTest, RelativeNamesAreTakenInTheStartDirectory) {
  struct Case {
    const char* start;
    const char* name;
    const char* path;
  };
  for (const Case& c : {
           Case{"C:\\Games", "Untitled.dmr", "C:\\Games\\Untitled.dmr"},
           Case{"C:\\", "Untitled.dmr", "C:\\Untitled.dmr"},
           Case{"C:\\Games", "sub\\a.dmr", "C:\\Games\\sub\\a.dmr"},
           Case{"C:\\Games", "D:\\saves\\a.dmr", "D:\\saves\\a.dmr"},
           Case{"C:\\Games", "d:/saves/a.dmr", "d:/saves/a.dmr"},
           Case{"C:\\Games", "\\\\server\\share\\a.dmr", "\\\\server\\share\\a.dmr"},
           Case{"C:\\Games", "\\a.dmr", "\\a.dmr"},
           Case{"\\\\server\\share", "a.dmr", "\\\\server\\share\\a.dmr"},
           Case{"", "a.dmr", "a.dmr"},
       }) {
    std::snprintf(StartDirectory, StartDirectorySize, "%s", c.start);
    char out[StartDirectorySize];
    ASSERT_TRUE(GameFilePath(c.name, out, sizeof out)) << c.name;
    EXPECT_EQ(std::string(out), c.path) << c.start << " + " << c.name;
  }
}

TEST_F(WindowsGamePathTest, APathThatDoesNotFitIsRefused) {
  std::snprintf(StartDirectory, StartDirectorySize, "C:\\Games");
  // The joined path has 21 characters and needs 22 bytes with its terminator, so 12 are too few.
  char out[12];
  EXPECT_FALSE(GameFilePath("Untitled.dmr", out, sizeof out));
}

TEST_F(WindowsGamePathTest, TheBareNameFollowsTheLastFolder) {
  struct Case {
    const char* path;
    const char* bare;
  };
  for (const Case& c : {Case{"C:\\Games\\a.dmr", "a.dmr"}, Case{"C:/Games/a.dmr", "a.dmr"},
                        Case{"C:a.dmr", "a.dmr"}, Case{"a.dmr", "a.dmr"},
                        Case{"\\\\server\\share\\b.dmr", "b.dmr"}}) {
    EXPECT_STREQ(GameFileBareName(c.path), c.bare) << c.path;
  }
}

TEST_F(WindowsGamePathTest, TheStartDirectoryIsTheCurrentOneWithItsDrive) {
  RecordStartDirectory();
  const std::string start = StartDirectory;
  // The shortest start directory is a drive root such as C:\, three characters.
  ASSERT_GE(start.size(), 3u);
  EXPECT_EQ(start.substr(1, 2), ":\\");
}

}  // namespace
