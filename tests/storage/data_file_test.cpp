/*
 * Exercises reading and writing the single data file that can be open at a time, against real
 * files in a temporary folder. CreateDataFile and OpenDataFile answer 1 on success and -1 on
 * failure, while the block and commit calls answer 0 on success and 1 on failure. Written blocks
 * go to a temporary file beside the target; CommitDataFile puts it in place, and closing without a
 * commit drops it. The open file belongs to the whole program rather than to a test, so each test
 * has to end with it closed.
 */
#include "storage/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

class DataFileTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has ended the test early, so an open file cannot leak into the next
  // test. It also comes before the folder member is destroyed.
  void TearDown() override { CloseDataFile(); }
  TempFolder folder;
};

TEST_F(DataFileTest, WithNoFileOpenBlocksFail) {
  char bytes[4] = {};
  EXPECT_EQ(WriteBlock(bytes, 4), 1);
  EXPECT_EQ(ReadBlock(bytes, 4), 1);
  EXPECT_EQ(CommitDataFile(), 1);
  CloseDataFile();
}

TEST_F(DataFileTest, AWrittenFileTakesThePlaceOfTheOldOneOnlyWhenCommitted) {
  folder.Write("f", {9, 9});
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 1);
  EXPECT_EQ(WriteBlock("abc", 3), 0);
  EXPECT_EQ(ReadFileBytes(folder / "f"), (Bytes{9, 9})) << "nothing in place yet";
  EXPECT_EQ(folder.Names().size(), 2u) << "the temporary file beside it";
  EXPECT_EQ(CommitDataFile(), 0);
  CloseDataFile();
  EXPECT_EQ(ReadFileBytes(folder / "f"), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f"});
}

TEST_F(DataFileTest, AWrittenFileClosedWithoutCommitLeavesNothing) {
  folder.Write("f", {9, 9});
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 1);
  EXPECT_EQ(WriteBlock("abc", 3), 0);
  CloseDataFile();
  EXPECT_EQ(ReadFileBytes(folder / "f"), (Bytes{9, 9}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f"});
}

TEST_F(DataFileTest, OneFileAtATime) {
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 1);
  folder.Write("g", {1, 2});
  // Opening g ends the pending write of f without a commit, so neither f nor its temporary file
  // remains.
  ASSERT_EQ(OpenDataFile((folder / "g").c_str()), 1);
  EXPECT_EQ(WriteBlock("x", 1), 1) << "the file open now is for reading";
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"g"}) << "the write was given up";
}

TEST_F(DataFileTest, AReadGoesAsFarAsTheFileAndKeepsTheRest) {
  folder.Write("f", {1, 2, 3});
  ASSERT_EQ(OpenDataFile((folder / "f").c_str()), 1);
  unsigned char bytes[4] = {7, 7, 7, 7};
  EXPECT_EQ(ReadBlock(bytes, 2), 0);
  // Asks for two bytes with one left: the 3 arrives, bytes[3] keeps its 7, and the answer is still
  // 0. The return value alone does not tell a short read from a full one.
  EXPECT_EQ(ReadBlock(bytes + 2, 2), 0);
  EXPECT_EQ(Bytes(bytes, bytes + 4), (Bytes{1, 2, 3, 7}));
  EXPECT_EQ(ReadBlock(bytes, 4), 0) << "at the end: nothing delivered, no failure";
}

TEST_F(DataFileTest, OnlyRegularFilesAreOpened) {
  folder.MakeFolder("d");
  // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever.
  ASSERT_EQ(mkfifo((folder / "p").c_str(), 0600), 0);
  EXPECT_EQ(OpenDataFile((folder / "d").c_str()), -1);
  EXPECT_EQ(OpenDataFile((folder / "p").c_str()), -1) << "a pipe must not hang the open";
  EXPECT_EQ(OpenDataFile((folder / "missing").c_str()), -1);
  EXPECT_EQ(CreateDataFile((folder / "d").c_str()), -1);
  EXPECT_EQ(CreateDataFile((folder / "missing/f").c_str()), -1);
  EXPECT_NE(DataFileError(), 0);
}

TEST_F(DataFileTest, ANewFileGetsTheUsualPermissions) {
  // The expected mode depends on the mask, so it is pinned: 0666 without the bits of 022 is 0644.
  const mode_t mask = umask(022);
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 1);
  ASSERT_EQ(CommitDataFile(), 0);
  umask(mask);
  struct stat info;
  ASSERT_EQ(stat((folder / "f").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(DataFileTest, ARelativePathIsWrittenInTheWorkingDirectory) {
  char before[PATH_MAX];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  // The results are kept and checked only after the return to the old directory; an ASSERT failing
  // here would leave the later tests running inside the temporary folder.
  const int created = CreateDataFile("rel");
  const int committed = WriteBlock("z", 1) == 0 && CommitDataFile() == 0;
  ASSERT_EQ(chdir(before), 0);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(committed);
  EXPECT_EQ(ReadFileBytes(folder / "rel"), Bytes{'z'});
}

// Sets a file's times (not following a link) to hours ago.
void MakeOld(const std::string& path, int hours) {
  const timeval ago{time(nullptr) - hours * 3600, 0};
  const timeval both[2] = {ago, ago};
  lutimes(path.c_str(), both);
}

// A save killed part way leaves its temporary file: the next write into that
// folder removes the program's own, those of its name pattern that are
// regular files of this user and older than an hour, and nothing else.
TEST_F(DataFileTest, AWriteRemovesOldTemporariesOfItsOwnOnly) {
  const Bytes junk = {1};
  // The pattern is ".tallowmere-" and six more characters. "short" has five, "toolong" seven, and
  // one name lacks the leading dot, so these must survive however old they are.
  for (const char* name :
       {".tallowmere-aB3xY9", ".tallowmere-000000", ".tallowmere-fresh1", ".tallowmere-short",
        ".tallowmere-toolong", "tallowmere-abcdef", ".tallowmere-theirs", "keep.dmr"}) {
    folder.Write(name, junk);
  }
  folder.MakeFolder(".tallowmere-folder");
  // The link's name fits the pattern and its target is a regular file, so a check that followed
  // links would take it for a leftover.
  ASSERT_EQ(symlink("keep.dmr", (folder / ".tallowmere-linked").c_str()), 0);
  // Only root may give a file away, so the expected result depends on who runs the test.
  ASSERT_EQ(chown((folder / ".tallowmere-theirs").c_str(), geteuid() + 1, getegid()),
            geteuid() == 0 ? 0 : -1);
  // ".tallowmere-fresh1" is left out here: it fits in every other way and is kept for its age
  // alone.
  for (const char* name : {".tallowmere-aB3xY9", ".tallowmere-000000", ".tallowmere-short",
                           ".tallowmere-toolong", "tallowmere-abcdef", ".tallowmere-theirs",
                           ".tallowmere-folder", ".tallowmere-linked", "keep.dmr"}) {
    MakeOld(folder / name, 2);
  }
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 1);
  ASSERT_EQ(WriteBlock("a", 1), 0);
  ASSERT_EQ(CommitDataFile(), 0);
  // In sorted order, with a slash after a folder's name. Index 4 is ".tallowmere-theirs"; without
  // root the chown failed, so that file is an old one of our own and is removed with the first
  // two.
  std::vector<std::string> kept = {".tallowmere-folder/",
                                   ".tallowmere-fresh1",
                                   ".tallowmere-linked",
                                   ".tallowmere-short",
                                   ".tallowmere-theirs",
                                   ".tallowmere-toolong",
                                   "f",
                                   "keep.dmr",
                                   "tallowmere-abcdef"};
  // Only root can give a file to another user; otherwise it is ours.
  if (geteuid() != 0) kept.erase(kept.begin() + 4);
  EXPECT_EQ(folder.Names(), kept);
}

}  // namespace
