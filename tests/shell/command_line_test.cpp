/*
 * Checks AnswerCommandLine, which returns -1 when the arguments hold nothing it answers, 0 once it
 * has written the help or the version, and 1 when the writing fails. AnswerTo puts the program
 * name in front of the arguments, as in main's argv, and catches the output in memory.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Answered {
  int code;
  std::string out;
};

Answered AnswerTo(std::vector<const char*> args) {
  args.insert(args.begin(), "tallowmere-poker");
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  const int code = AnswerCommandLine(static_cast<int>(args.size()), args.data(), out);
  // Closing the stream flushes it and settles text and size, so the buffer can be copied only
  // after this; freeing it is left to the caller of open_memstream.
  std::fclose(out);
  Answered answered{code, std::string(text, size)};
  std::free(text);
  return answered;
}

constexpr char HelpStart[] = "Usage: tallowmere-poker [--help | --version]\n";
constexpr char VersionLine[] = "tallowmere-poker " POKER_VERSION "\n";

struct Case {
  std::vector<const char*> args;
  int code;
  const char* firstLine;  // of the answer; "" for none
};

TEST(GameCommandLine, HelpAndVersionAreAnsweredAndEverythingElseIsIgnored) {
  const std::vector<Case> cases = {
      {{}, -1, ""},
      // What launchers and habits pass: field codes, files, unknown options.
      {{"%f", "Untitled.dmr", "-psn_0_1234", "--fullscreen", "-h", "-v", "help"}, -1, ""},
      {{"--help=x", "--versions", "--HELP", ""}, -1, ""},
      {{"--help"}, 0, HelpStart},
      {{"--version"}, 0, VersionLine},
      {{"Untitled.dmr", "--version"}, 0, VersionLine},
      // The first of the two is answered, alone.
      {{"--version", "--help"}, 0, VersionLine},
      {{"--help", "--version"}, 0, HelpStart},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* arg : c.args) shown += std::string(" '") + arg + "'";
    const Answered answered = AnswerTo(c.args);
    EXPECT_EQ(answered.code, c.code) << shown;
    const size_t end = answered.out.find('\n');
    // Without a newline the whole output is taken, so an empty answer compares equal to an empty
    // firstLine.
    EXPECT_EQ(answered.out.substr(0, end == std::string::npos ? end : end + 1), c.firstLine)
        << shown;
    // This compares pointers, not text: it picks the rows that name the VersionLine array itself.
    if (c.firstLine == VersionLine) {
      EXPECT_EQ(answered.out, VersionLine) << shown;
    }
    if (c.firstLine == HelpStart) {
      EXPECT_EQ(answered.out.find(VersionLine), std::string::npos) << shown;
    }
  }
}

TEST(GameCommandLine, TheHelpNamesBothOptionsInLinesThatFitATerminal) {
  const std::string help = AnswerTo({"--help"}).out;
  EXPECT_NE(help.find("\n  --help "), std::string::npos) << help;
  EXPECT_NE(help.find("\n  --version "), std::string::npos) << help;
  size_t start = 0;
  for (size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
  }
  // After the loop, start lies just past the last newline, so it equals the size only if no text
  // follows.
  EXPECT_EQ(start, help.size()) << "the help ends with a newline";
}

TEST(GameCommandLine, AnAnswerThatCannotBeWrittenExitsOne) {
  // On Linux this device opens normally but refuses writes as if the disk were full.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  for (const char* option : {"--help", "--version"}) {
    const char* args[] = {"tallowmere-poker", option};
    EXPECT_EQ(AnswerCommandLine(2, args, full), 1) << option;
    // The stream's error flag stays set until cleared and would carry over from the first option
    // to the second.
    std::clearerr(full);
  }
  std::fclose(full);
}

}  // namespace
