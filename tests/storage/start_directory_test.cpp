/*
 * Checks that RecordStartDirectory copies the working directory into the global StartDirectory,
 * emptied before and after the test.
 */
#include "storage/start_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

namespace {

TEST(StartDirectory, RecordsTheWorkingDirectory) {
  StartDirectory[0] = '\0';
  RecordStartDirectory();
  char now[PATH_MAX];
  ASSERT_NE(getcwd(now, sizeof now), nullptr);
  EXPECT_STREQ(StartDirectory, now);
  StartDirectory[0] = '\0';
}

}  // namespace
