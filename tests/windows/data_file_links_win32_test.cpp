// A save goes through a reparse point (a symbolic link, a junction, a
// mount point) only as it goes through a link on Linux: one the player
// made, or the system made in a folder of its own. Wine makes no reparse
// point (CreateSymbolicLinkW does nothing and says it did; junctions are not
// supported) but shows a Linux link to a folder as one: the build makes
// links\folder, leading to links\target, beside the test. Whose a file
// is, and a reparse point at the saved game's own name, the test tells
// (owners_as_told.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "storage/data_file.h"
#include "tests/windows/beside_test_program.h"
#include "tests/windows/owners_as_told.h"
#include "tests/windows/windows_temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The folder beside the test that holds the build's link.
std::string Links() { return BesideTestProgram("links"); }

class DataFileLinks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(told.installed()); }
  void TearDown() override { CloseDataFile(); }

  // Writes bytes to path through the layer: 0 when committed, 1 when the
  // file was refused.
  static int WriteThrough(const std::string& path, const Bytes& bytes) {
    if (CreateDataFile(path.c_str()) != 0) return 1;
    if (WriteBlock(bytes.data(), static_cast<int32_t>(bytes.size())) != 0) return 2;
    return CommitDataFile() == 0 ? 0 : 3;
  }

  OwnersAsTold told;
};

TEST_F(DataFileLinks, WineShowsALinuxFolderLinkAsAReparsePointAndThePlayersIsGoneThrough) {
  const std::string written = Links() + "\\target\\players.dmr";
  DeleteFileA(written.c_str());
  const DWORD attributes = GetFileAttributesA((Links() + "\\folder").c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(WriteThrough(Links() + "\\folder\\players.dmr", {1, 2, 3}), 0);
  EXPECT_EQ(ReadFileBytes(written), (Bytes{1, 2, 3}));
  DeleteFileA(written.c_str());
}

struct FolderLinkCase {
  const char* name;
  const wchar_t* link;    // its owner; null for the player
  const wchar_t* folder;  // the owner of the folder the link is in
  int written;
};

const FolderLinkCase FolderLinkCases[] = {
    {"ThePlayersInAnotherUsersFolder", nullptr, OtherUser, 1},
    {"AnotherUsersInASharedFolder", OtherUser, LocalSystem, 0},
    {"AnotherUsersInTheirFolder", OtherUser, OtherUser, 0},
    {"AnotherUsersInThePlayersFolder", OtherUser, nullptr, 0},
    {"TheSystemsInItsFolder", LocalSystem, LocalSystem, 1},
    {"TheSystemsInAnotherUsersFolder", LocalSystem, OtherUser, 0},
};

class FolderLinkTable : public DataFileLinks,
                        public ::testing::WithParamInterface<FolderLinkCase> {};

TEST_P(FolderLinkTable, ASaveGoesThroughAFolderLinkOnlyAsOnLinux) {
  const FolderLinkCase& c = GetParam();
  // On Wine the link's own handle leads to what it names.
  if (c.link != nullptr) told.Give(Links() + "\\folder", true, c.link);
  if (c.folder != nullptr) told.Give(Links(), false, c.folder);
  const std::string name = std::string(c.name) + ".dmr";
  const std::string written = Links() + "\\target\\" + name;
  DeleteFileA(written.c_str());
  const int result = WriteThrough(Links() + "\\folder\\" + name, {4, 5});
  if (c.written) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes(written), (Bytes{4, 5}));
  } else {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(DataFileError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetFileAttributesA(written.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing made";
  }
  DeleteFileA(written.c_str());
}

INSTANTIATE_TEST_SUITE_P(Owners, FolderLinkTable, ::testing::ValuesIn(FolderLinkCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A reparse point at the saved game's own name is followed, as a link on
// Linux, only when it is the player's and leads to a file of the player's;
// a refused save leaves that file as it was and makes nothing.
struct NameLinkCase {
  const char* name;
  const wchar_t* point;   // the reparse point's owner; null for the player
  const wchar_t* target;  // the owner of the file it leads to
  int written;
};

const NameLinkCase NameLinkCases[] = {
    {"ThePlayersToThePlayersFile", nullptr, nullptr, 1},
    {"AnotherUsersToThePlayersFile", OtherUser, nullptr, 0},
    {"ThePlayersToAnotherUsersFile", nullptr, OtherUser, 0},
    {"TheSystemsToTheSystemsFile", LocalSystem, LocalSystem, 0},
};

class NameLinkTable : public DataFileLinks, public ::testing::WithParamInterface<NameLinkCase> {};

TEST_P(NameLinkTable, AReparsePointAtTheSavedGamesNameIsFollowedOnlyToThePlayersFile) {
  const NameLinkCase& c = GetParam();
  WindowsTempFolder folder;
  const std::string path = folder / "poker.dmr";
  folder.Write("poker.dmr", {1, 2, 3});
  told.ShowAsReparsePoint(path);
  if (c.point != nullptr) told.Give(path, true, c.point);
  if (c.target != nullptr) told.Give(path, false, c.target);
  const int result = WriteThrough(path, {9});
  EXPECT_EQ(result, c.written ? 0 : 1);
  if (!c.written) {
    EXPECT_EQ(DataFileError(), ERROR_ACCESS_DENIED);
  }
  EXPECT_EQ(ReadFileBytes(path), c.written ? Bytes{9} : (Bytes{1, 2, 3}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"poker.dmr"}) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Owners, NameLinkTable, ::testing::ValuesIn(NameLinkCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
