// A commit is on the disk before it counts as done: the written file is
// flushed before the rename, and its folder after it. This program's fsync
// stands in front of the system's and counts what it was asked to flush.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "storage/data_file.h"
#include "tests/platform/temp_folder.h"

namespace {

int filesFlushed = 0;
int foldersFlushed = 0;

}  // namespace

extern "C" int fsync(int fd) {
  struct stat info;
  if (fstat(fd, &info) == 0) {
    if (S_ISREG(info.st_mode)) ++filesFlushed;
    if (S_ISDIR(info.st_mode)) ++foldersFlushed;
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

TEST(DataFileSync, ACommitFlushesTheFileAndItsFolder) {
  TempFolder folder;
  filesFlushed = 0;
  foldersFlushed = 0;
  ASSERT_EQ(CreateDataFile((folder / "f.dmr").c_str()), 0);
  ASSERT_EQ(WriteBlock("abc", 3), 0);
  EXPECT_EQ(filesFlushed + foldersFlushed, 0) << "nothing flushed before the commit";
  ASSERT_EQ(CommitDataFile(), 0);
  EXPECT_EQ(filesFlushed, 1);
  EXPECT_EQ(foldersFlushed, 1);
}

}  // namespace
