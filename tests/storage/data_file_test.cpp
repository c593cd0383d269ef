/*
 * Drives the data file functions against real files in a temporary folder. A file is created,
 * filled with blocks and committed, or opened and read, and each call answers 0 for success and 1
 * for failure. No handle is passed between the calls: the file now open is state they share, so
 * each test depends on their order. Results are judged from outside, by the bytes on the disk and
 * by the folder's names, where a leftover temporary file would show.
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
  // The open file outlives a test object, so it is closed here, while the folder member still
  // exists, even when an ASSERT ended the test early.
  void TearDown() override { CloseDataFile(); }
  TempFolder folder;
};

TEST_F(DataFileTest, WithNoFileOpenBlocksFail) {
  char bytes[4] = {};
  EXPECT_EQ(WriteBlock(bytes, 4), 1);
  EXPECT_EQ(ReadBlock(bytes, 4), 1);
  EXPECT_EQ(CommitDataFile(), 1);
  // Closing with nothing open has to be harmless: TearDown closes again after tests that have
  // already closed their file.
  CloseDataFile();
}

TEST_F(DataFileTest, AWrittenFileTakesThePlaceOfTheOldOneOnlyWhenCommitted) {
  folder.Write("f", {9, 9});
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 0);
  EXPECT_EQ(WriteBlock("abc", 3), 0);
  EXPECT_EQ(ReadFileBytes(folder / "f"), (Bytes{9, 9})) << "nothing in place yet";
  EXPECT_EQ(folder.Names().size(), 2u) << "the temporary file beside it";
  EXPECT_EQ(CommitDataFile(), 0);
  // After a commit the close must leave the new file in place; without one, as in the next test,
  // the same call drops the write.
  CloseDataFile();
  EXPECT_EQ(ReadFileBytes(folder / "f"), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f"});
}

TEST_F(DataFileTest, AWrittenFileClosedWithoutCommitLeavesNothing) {
  folder.Write("f", {9, 9});
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 0);
  EXPECT_EQ(WriteBlock("abc", 3), 0);
  CloseDataFile();
  EXPECT_EQ(ReadFileBytes(folder / "f"), (Bytes{9, 9}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f"});
}

TEST_F(DataFileTest, OneFileAtATime) {
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 0);
  // This goes through the folder helper, not the data file functions, so the write to f is still
  // pending when g is opened.
  folder.Write("g", {1, 2});
  ASSERT_EQ(OpenDataFile((folder / "g").c_str()), 0);
  EXPECT_EQ(WriteBlock("x", 1), 1) << "the file open now is for reading";
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"g"}) << "the write was given up";
}

TEST_F(DataFileTest, AReadGoesAsFarAsTheFileAndKeepsTheRest) {
  folder.Write("f", {1, 2, 3});
  ASSERT_EQ(OpenDataFile((folder / "f").c_str()), 0);
  unsigned char bytes[4] = {7, 7, 7, 7};
  EXPECT_EQ(ReadBlock(bytes, 2), 0);
  // Asks for two bytes where one is left: the 3 arrives, the last element keeps its 7, and the
  // answer is still 0. A caller can't tell a short read from a full one by the result, so the
  // buffer must hold sensible values beforehand.
  EXPECT_EQ(ReadBlock(bytes + 2, 2), 0);
  EXPECT_EQ(Bytes(bytes, bytes + 4), (Bytes{1, 2, 3, 7}));
  EXPECT_EQ(ReadBlock(bytes, 4), 0) << "at the end: nothing delivered, no failure";
}

TEST_F(DataFileTest, OnlyRegularFilesAreOpened) {
  folder.MakeFolder("d");
  // Nobody opens the other end of this pipe, and a plain blocking open for reading would wait for
  // a writer.
  ASSERT_EQ(mkfifo((folder / "p").c_str(), 0600), 0);
  EXPECT_EQ(OpenDataFile((folder / "d").c_str()), 1);
  EXPECT_EQ(OpenDataFile((folder / "p").c_str()), 1) << "a pipe must not hang the open";
  EXPECT_EQ(OpenDataFile((folder / "missing").c_str()), 1);
  EXPECT_EQ(CreateDataFile((folder / "d").c_str()), 1);
  EXPECT_EQ(CreateDataFile((folder / "missing/f").c_str()), 1);
  EXPECT_NE(DataFileError(), 0);
}

TEST_F(DataFileTest, ANewFileGetsTheUsualPermissions) {
  // The mask belongs to the whole process, so the old one is kept to be put back. With 022 the
  // usual 0666 becomes 0644; a temporary file made as 0600 and merely renamed would fail here.
  const mode_t mask = umask(022);
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 0);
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
  // The results are kept and checked only after the return to the old directory: an ASSERT here
  // would leave the test with the process still in the temporary folder.
  const int created = CreateDataFile("rel");
  const int committed = WriteBlock("z", 1) == 0 && CommitDataFile() == 0;
  ASSERT_EQ(chdir(before), 0);
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(committed);
  EXPECT_EQ(ReadFileBytes(folder / "rel"), Bytes{'z'});
}

// Sets a file's times (not following a link) to hours ago.
void MakeOld(const std::string& path, int hours) {
  // Two hours gives 7200 seconds ago, well past the one-hour limit. The same time serves for last
  // access and last change.
  const timeval ago{time(nullptr) - hours * 3600, 0};
  const timeval both[2] = {ago, ago};
  lutimes(path.c_str(), both);
}

// A save killed part way leaves its temporary file: the next write into that
// folder removes the program's own, those of its name pattern that are
// regular files of this user and older than an hour, and nothing else: not
// the player's files that merely begin like one, nor temporaries of the
// earlier ".tallowmere-XXXXXX" pattern.
TEST_F(DataFileTest, AWriteRemovesOldTemporariesOfItsOwnOnly) {
  const Bytes junk = {1};
  const std::string ours = ".tallowmere-save.0123456789abcdef.tmp";
  // Only the first two are to go. The next ones each miss the pattern in one way: letters that are
  // not hex digits, 15 digits, 17 digits, capitals, a longer ending, no ending, no leading dot.
  // The one of all 1s fits the pattern and is kept only if it can be given to another user.
  const std::vector<std::string> names = {ours,
                                          ".tallowmere-save.fedcba9876543210.tmp",
                                          ".tallowmere-save.fresh00000000000.tmp",
                                          ".tallowmere-save.0123456789abcde.tmp",
                                          ".tallowmere-save.0123456789abcdef0.tmp",
                                          ".tallowmere-save.0123456789ABCDEF.tmp",
                                          ".tallowmere-save.0123456789abcdef.tmpx",
                                          ".tallowmere-save.0123456789abcdef",
                                          "tallowmere-save.0123456789abcdef.tmp",
                                          ".tallowmere-aB3xY9",
                                          ".tallowmere-backup",
                                          ".tallowmere-Config",
                                          ".tallowmere-save.1111111111111111.tmp",
                                          "keep.dmr"};
  for (const std::string& name : names) folder.Write(name, junk);
  const std::string theirs = ".tallowmere-save.1111111111111111.tmp";
  // Left out of names, so it is never made old: its age alone must save it.
  const std::string fresh = ".tallowmere-save.2222222222222222.tmp";
  folder.Write(fresh, junk);
  folder.MakeFolder(".tallowmere-save.3333333333333333.tmp");
  const std::string linked = ".tallowmere-save.4444444444444444.tmp";
  // The link leads to a regular file, so a check that followed it would wrongly take the link for
  // one.
  ASSERT_EQ(symlink("keep.dmr", (folder / linked).c_str()), 0);
  ASSERT_EQ(chown((folder / theirs).c_str(), geteuid() + 1, getegid()), geteuid() == 0 ? 0 : -1);
  for (const std::string& name : names) MakeOld(folder / name, 2);
  MakeOld(folder / ".tallowmere-save.3333333333333333.tmp", 2);
  MakeOld(folder / linked, 2);
  ASSERT_EQ(CreateDataFile((folder / "f").c_str()), 0);
  ASSERT_EQ(WriteBlock("a", 1), 0);
  ASSERT_EQ(CommitDataFile(), 0);
  // Order counts, as the lists are compared element by element: capitals come before small
  // letters, and a folder carries a final slash. The file of all 1s is at index 8, which the erase
  // below relies on; a name added before it moves that index.
  std::vector<std::string> kept = {".tallowmere-Config",
                                   ".tallowmere-aB3xY9",
                                   ".tallowmere-backup",
                                   ".tallowmere-save.0123456789ABCDEF.tmp",
                                   ".tallowmere-save.0123456789abcde.tmp",
                                   ".tallowmere-save.0123456789abcdef",
                                   ".tallowmere-save.0123456789abcdef.tmpx",
                                   ".tallowmere-save.0123456789abcdef0.tmp",
                                   ".tallowmere-save.1111111111111111.tmp",
                                   ".tallowmere-save.2222222222222222.tmp",
                                   ".tallowmere-save.3333333333333333.tmp/",
                                   ".tallowmere-save.4444444444444444.tmp",
                                   ".tallowmere-save.fresh00000000000.tmp",
                                   "f",
                                   "keep.dmr",
                                   "tallowmere-save.0123456789abcdef.tmp"};
  // Only root can give a file to another user; otherwise it is ours.
  if (geteuid() != 0) kept.erase(kept.begin() + 8);
  EXPECT_EQ(folder.Names(), kept);
}

}  // namespace
