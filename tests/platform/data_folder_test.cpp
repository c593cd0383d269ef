/*
 * Checks how a bare file name becomes a full path in the data folder. One test uses the default
 * lookup; the others point it at a temporary folder, which must be set before the search and is
 * cleared again when the folder object dies.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A folder of the test's own, removed with what it holds.
struct TempFolder {
  std::string path;
  TempFolder() {
    // mkdtemp replaces the X's in this buffer, so the name must be a writable string.
    std::string name = ::testing::TempDir() + "data_folder_test.XXXXXX";
    path = mkdtemp(name.data());
  }
  ~TempFolder() {
    // Cleared before the removal, so that no later lookup is pointed at a deleted folder.
    SetDataFolder(nullptr);
    std::system(("rm -rf '" + path + "'").c_str());
  }
  void Write(const std::string& name) {
    std::FILE* f = std::fopen((path + "/" + name).c_str(), "w");
    std::fputs("x", f);
    std::fclose(f);
  }
};

TEST(DataFolder, TheHelpFileIsBesideEveryProgramOfTheBuild) {
  char path[PATH_MAX];
  ASSERT_EQ(FindDataFile("Dustmoor_se.HLP", path, sizeof path), 1);
  const std::string found = path;
  const std::string tail = "/share/tallowmere-poker/Dustmoor_se.HLP";
  // A shorter path would make the unsigned subtraction below wrap.
  ASSERT_GE(found.size(), tail.size());
  EXPECT_EQ(found.substr(found.size() - tail.size()), tail);
}

TEST(DataFolder, OnlyBareNamesOfRegularFilesAreFound) {
  TempFolder folder;
  folder.Write("here.txt");
  mkdir((folder.path + "/sub").c_str(), 0700);
  SetDataFolder(folder.path.c_str());
  char path[PATH_MAX];
  EXPECT_EQ(FindDataFile("here.txt", path, sizeof path), 1);
  EXPECT_EQ(std::string(path), folder.path + "/here.txt");
  const char* const refused[] = {
      "", ".", "..", "sub", "sub/here.txt", "../here.txt", "/etc/passwd", "missing.txt"};
  for (const char* name : refused) {
    EXPECT_EQ(FindDataFile(name, path, sizeof path), 0) << name;
    // The buffer still holds the earlier hit at first, so a refusal must empty it.
    EXPECT_STREQ(path, "") << name;
  }
  EXPECT_EQ(FindDataFile(nullptr, path, sizeof path), 0);
}

TEST(DataFolder, APathThatDoesNotFitIsNotFound) {
  TempFolder folder;
  folder.Write("here.txt");
  SetDataFolder(folder.path.c_str());
  // "/here.txt" and the folder's 23-character last part alone exceed 16 bytes.
  char small[16];
  EXPECT_EQ(FindDataFile("here.txt", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
}

}  // namespace
