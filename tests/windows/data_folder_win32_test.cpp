/*
 * Tests FindDataFile against real files, first in a folder given to SetDataFolder, then beside the
 * running executable with no folder set. The folder setting is shared by the whole process. The
 * fixture clears it after each test, so the second test does not search the first one's folder.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "platform/data_folder.h"
#include "tests/windows/windows_temp_folder.h"

namespace {

class WindowsDataFolderTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDataFolder(nullptr); }
  WindowsTempFolder folder;
};

TEST_F(WindowsDataFolderTest, OnlyBareNamesAreLookedFor) {
  folder.Write("Dustmoor_se.HLP", {1});
  SetDataFolder(folder.path().c_str());
  char out[MAX_PATH];
  ASSERT_EQ(FindDataFile("Dustmoor_se.HLP", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), folder / "Dustmoor_se.HLP");
  // On the first pass out still holds the path found above, so the empty string shows that a
  // failed search clears it.
  for (const char* name : {"", ".", "..", "a\\Dustmoor_se.HLP", "a/Dustmoor_se.HLP",
                           "C:Dustmoor_se.HLP", "missing.HLP"}) {
    EXPECT_EQ(FindDataFile(name, out, sizeof out), 0) << name;
    EXPECT_STREQ(out, "") << name;
  }
}

TEST_F(WindowsDataFolderTest, TheProgramsOwnFolderHoldsTheDataFiles) {
  char program[MAX_PATH];
  ASSERT_NE(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
  std::string beside = program;
  beside = beside.substr(0, beside.rfind('\\')) + "\\data-folder-test.txt";
  { std::ofstream(beside) << "x"; }
  char out[MAX_PATH];
  const int found = FindDataFile("data-folder-test.txt", out, sizeof out);
  DeleteFileA(beside.c_str());
  EXPECT_EQ(found, 1);
  EXPECT_EQ(std::string(out), beside);
}

}  // namespace
