/*
 * Checks where FindDataFile looks for a file and which names it refuses. Two cases use the build's
 * own share folder, found relative to the running program; the others point the search at a
 * temporary folder through SetDataFolder. A failed search must return 0 and, where the buffer is
 * checked, leave an empty string in it.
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
    std::string name = ::testing::TempDir() + "data_folder_test.XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    path = mkdtemp(name.data());
  }
  ~TempFolder() {
    // The setting outlives the case, so it is cleared before the folder it names is removed.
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
  // Stops here when the path is too short, as the subtraction below would wrap round and substr
  // would throw.
  ASSERT_GE(found.size(), tail.size());
  EXPECT_EQ(found.substr(found.size() - tail.size()), tail);
}

// A copy left beside the program (an older build's, say) does not win over
// the installed one.
TEST(DataFolder, TheInstalledFileWinsOverOneBesideTheProgram) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  // readlink adds no terminating null, so the length it returned bounds the string.
  const std::string program(self, static_cast<size_t>(n));
  const std::string beside = program.substr(0, program.rfind('/'));
  // The ".." stays in the text because the result is compared as a string, not as a resolved path.
  const std::string installed = beside + "/../share/tallowmere-poker";
  const std::string name = "data_folder_test_" + std::to_string(getpid()) + ".txt";
  for (const std::string& folder : {beside, installed}) {
    std::FILE* f = std::fopen((folder + "/" + name).c_str(), "w");
    ASSERT_NE(f, nullptr) << folder;
    std::fclose(f);
  }
  char path[PATH_MAX];
  const int found = FindDataFile(name.c_str(), path, sizeof path);
  std::remove((beside + "/" + name).c_str());
  EXPECT_EQ(found, 1);
  EXPECT_EQ(std::string(path), installed + "/" + name);
  std::remove((installed + "/" + name).c_str());
  EXPECT_EQ(FindDataFile(name.c_str(), path, sizeof path), 0) << "both gone";
}

TEST(DataFolder, OnlyBareNamesOfRegularFilesAreFound) {
  TempFolder folder;
  folder.Write("here.txt");
  mkdir((folder.path + "/sub").c_str(), 0700);
  SetDataFolder(folder.path.c_str());
  char path[PATH_MAX];
  EXPECT_EQ(FindDataFile("here.txt", path, sizeof path), 1);
  EXPECT_EQ(std::string(path), folder.path + "/here.txt");
  // "sub" exists but is a folder, "/etc/passwd" is a file but not a bare name, and "missing.txt"
  // is bare but absent.
  const char* const refused[] = {
      "", ".", "..", "sub", "sub/here.txt", "../here.txt", "/etc/passwd", "missing.txt"};
  for (const char* name : refused) {
    EXPECT_EQ(FindDataFile(name, path, sizeof path), 0) << name;
    EXPECT_STREQ(path, "") << name;
  }
  EXPECT_EQ(FindDataFile(nullptr, path, sizeof path), 0);
}

TEST(DataFolder, APathThatDoesNotFitIsNotFound) {
  TempFolder folder;
  folder.Write("here.txt");
  SetDataFolder(folder.path.c_str());
  // The temporary folder's own name already has 23 characters, so no path in it fits 16 bytes.
  char small[16];
  EXPECT_EQ(FindDataFile("here.txt", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
}

}  // namespace
