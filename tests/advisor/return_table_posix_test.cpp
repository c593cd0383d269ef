// The return table where the system refuses threads (Linux's process
// limit, which a child of the test takes on alone).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "advisor/return_table.h"
#include "tests/platform/child_process.h"

namespace {

constexpr int Threads = 4;

// Where the system starts no more threads (a user's process limit), the
// table is the same, from this thread alone, and stderr says so in a line.
TEST(ReturnTableLimits, ThreadsThatCannotStartLeaveTheTableAsItIs) {
  auto game = std::make_unique<ReturnTable>();
  ComputeReturnTable(GamePays(), Threads, game.get());
  const std::string found = RunInChild(
      [&game] {
        std::FILE* log = std::tmpfile();
        const rlimit none{0, 0};
        if (log == nullptr || dup2(fileno(log), 2) < 0 || setrlimit(RLIMIT_NPROC, &none) != 0) {
          return std::string("no set-up");
        }
        auto table = std::make_unique<ReturnTable>();
        ComputeReturnTable(GamePays(), Threads, table.get());
        if (table->optimalReturn != game->optimalReturn || table->hintReturn != game->hintReturn ||
            table->classes != game->classes || table->lossCount != game->lossCount) {
          return std::string("another table");
        }
        char said[256] = {};
        std::rewind(log);
        const size_t n = std::fread(said, 1, sizeof said - 1, log);
        const std::string line(said, n);
        return line == "tallowmere-advisor: 1 of 4 threads could be started\n" ? ""
                                                                               : "said: " + line;
      },
      1);
  EXPECT_EQ(found, "");
}

}  // namespace
