#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "advisor/saved_file.h"

namespace {

// A pipe with no writer is refused at once, not waited on.
TEST(SavedFile, APipeIsRefusedWithoutWaiting) {
  const std::string pipe = ::testing::TempDir() + "advisor_pipe.dmr";
  std::remove(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  unsigned char bytes[8];
  int got = 0;
  char problem[SavedHandProblemSize] = "";
  EXPECT_EQ(ReadSavedFile(pipe.c_str(), bytes, sizeof bytes, &got, problem), 1);
  EXPECT_STREQ(problem, "not a saved game: not a regular file");
  std::remove(pipe.c_str());
}

}  // namespace
