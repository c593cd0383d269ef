/*
 * Passes argument lists to ParseDriverOptions through a helper that supplies the program name.
 * Accepted lines are checked field by field, and refused ones by a fragment of their error text.
 */
#include "tests/driver/driver_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int Parse(std::vector<const char*> args, DriverOptions* out, std::string* error) {
  // The parser starts at argv[1], so without a name in front the first argument would be skipped.
  args.insert(args.begin(), "poker_driver");
  return ParseDriverOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(DriverOptions, DefaultsAreAnEightHundredBySixHundredTrueColourDesktop) {
  DriverOptions options;
  std::string error;
  ASSERT_EQ(Parse({"first.script"}, &options, &error), 1) << error;
  EXPECT_EQ(options.width, 800);
  EXPECT_EQ(options.height, 600);
  EXPECT_EQ(options.depth, 24);
  EXPECT_EQ(options.configDir, "");
  EXPECT_EQ(options.startDir, "");
  EXPECT_EQ(options.outDir, "");
  EXPECT_EQ(options.scriptPath, "first.script");
}

TEST(DriverOptions, EveryOptionIsRead) {
  DriverOptions options;
  std::string error;
  // The options stand in another order than in the usage line, which must not matter.
  ASSERT_EQ(Parse({"--out", "o", "--desktop", "640x480x8", "--config-dir", "c", "--start-dir", "s",
                   "x.script"},
                  &options, &error),
            1)
      << error;
  EXPECT_EQ(options.width, 640);
  EXPECT_EQ(options.height, 480);
  EXPECT_EQ(options.depth, 8);
  EXPECT_EQ(options.configDir, "c");
  EXPECT_EQ(options.startDir, "s");
  EXPECT_EQ(options.outDir, "o");
  EXPECT_EQ(options.scriptPath, "x.script");
}

struct Bad {
  std::vector<const char*> args;
  const char* message;
};

TEST(DriverOptions, MistakesAreNamed) {
  // "--desktop 800x600" is used up as a pair, so no script remains. In "a.script --out o" option
  // reading stops at the first word, which is then not the last argument.
  const Bad cases[] = {
      {{}, "no script given"},
      {{"--desktop", "800x600"}, "no script given"},
      {{"a.script", "b.script"}, "one script expected"},
      {{"--desktop", "800by600", "a.script"}, "--desktop takes WxH"},
      {{"--desktop"}, "--desktop needs a value"},
      {{"--out", "", "a.script"}, "--out needs a value"},
      {{"--verbose", "1", "a.script"}, "unknown option --verbose"},
      {{"a.script", "--out", "o"}, "one script expected"},
  };
  for (const Bad& bad : cases) {
    DriverOptions options;
    std::string error;
    EXPECT_EQ(Parse(bad.args, &options, &error), 0) << bad.message;
    // A search for the fragment leaves the rest of the message free to change.
    EXPECT_NE(error.find(bad.message), std::string::npos) << error;
  }
}

}  // namespace
