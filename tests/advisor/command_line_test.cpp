#include "advisor/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/advisor/saved_game_image.h"

namespace {

struct Ran {
  int code;
  std::string out, err;
};

// The text written to a memory stream, once it is closed.
std::string Closed(std::FILE* stream, char** buffer, size_t* size) {
  std::fclose(stream);
  std::string text(*buffer, *size);
  std::free(*buffer);
  return text;
}

Ran RunWith(std::vector<const char*> args) {
  args.insert(args.begin(), "tallowmere-advisor");
  char *outText = nullptr, *errText = nullptr;
  size_t outSize = 0, errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  const int code = RunAdvisor(static_cast<int>(args.size()), args.data(), out, err);
  const std::string outString = Closed(out, &outText, &outSize);
  return {code, outString, Closed(err, &errText, &errSize)};
}

constexpr int32_t Dealt[5] = {9, 8, 7, 6, 14};  // TH 9H 8H 7H 2D
constexpr int32_t NoneHeld[5] = {0, 0, 0, 0, 0};

struct BadInput {
  std::vector<const char*> args;
  const char* line;
};

TEST(CommandLine, BadInputGetsOneLineNamingTheProblemAndExitCodeTwo) {
  SavedImage betting = DrawingImage(Dealt, 2, NoneHeld);
  betting[ImagePhase] = 1;
  const std::string bettingPath = WriteImage("advisor_betting.dmr", betting);
  const std::string shortPath = WriteImage("advisor_short.dmr", betting, 10);
  const std::string missing = ::testing::TempDir() + "advisor_nowhere.dmr";
  std::remove(missing.c_str());
  const std::vector<BadInput> cases = {
      {{"AS", "KS", "QS", "JS"}, "a hand is five cards, not 4"},
      {{"AS KS QS JS TS 9H"}, "a hand is five cards, not 6"},
      {{"AS", "KS", "QS", "JS", "as"}, "the card AS is given twice"},
      {{"AS", "KS", "QS", "JS", "XZ"},
       "unknown card \"XZ\" (write rank and suit: AS, KD, Th, 10h, 9c)"},
      {{"--coins", "6", "AS", "KS", "QS", "JS", "TS"}, "--coins needs a number from 1 to 5"},
      {{"--coins", "AS", "KS", "QS", "JS", "TS"}, "--coins needs a number from 1 to 5"},
      {{"--coins"}, "--coins needs a number from 1 to 5"},
      {{"--threads", "0", "--return"}, "--threads needs a number from 1 to 256"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--return", "AS"}, "--return takes no cards"},
      {{"--threads", "2", "AS", "KS", "QS", "JS", "TS"}, "--threads goes only with --return"},
      {{bettingPath.c_str()}, "the saved game is not in the drawing phase"},
      {{shortPath.c_str()}, "not a saved game: it has 10 bytes, not 304"},
      {{missing.c_str()}, "cannot be opened: No such file or directory"},
  };
  for (const BadInput& c : cases) {
    const Ran ran = RunWith(c.args);
    const std::string where = c.args.empty() ? "" : c.args[0];
    EXPECT_EQ(ran.code, 2) << where;
    EXPECT_EQ(ran.out, "") << where;
    ASSERT_FALSE(ran.err.empty()) << where;
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;
    EXPECT_NE(ran.err.find(c.line), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.rfind("tallowmere-advisor: ", 0), 0u) << ran.err;
  }
}

TEST(CommandLine, NoArgumentsShowsHowToUseItAndFails) {
  const Ran ran = RunWith({});
  EXPECT_EQ(ran.code, 2);
  EXPECT_NE(ran.err.find("Usage: tallowmere-advisor"), std::string::npos);
  const Ran help = RunWith({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: tallowmere-advisor"), std::string::npos);
}

TEST(CommandLine, RanksTheHoldsOfATypedHand) {
  const Ran ran = RunWith({"Th", "9h", "8h", "7h", "2d"});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  EXPECT_NE(ran.out.find("Hand TH 9H 8H 7H 2D, 5 coins bet"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("Best hold:  TH 9H 8H 7H --  "), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("(4 cards to a straight flush (open))\n"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("Hint card:  row 4, \"4 cards to a straight flush (open)\" (Draw 1): "
                         "TH 9H 8H 7H --"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find(" 32 "), std::string::npos);
  EXPECT_EQ(ran.out.find("Held in the saved game"), std::string::npos);
  // One quoted word and a ten written as 10: the same hand at one coin.
  const Ran oneCoin = RunWith({"--coins", "1", "10H 9H 8H 7H 2D"});
  EXPECT_EQ(oneCoin.code, 0) << oneCoin.err;
  EXPECT_NE(oneCoin.out.find("Hand TH 9H 8H 7H 2D, 1 coin bet"), std::string::npos);
}

TEST(CommandLine, TakesTheHandAndBetOfAGameSavedBeforeItsDraw) {
  const int32_t held[5] = {1, 1, 0, 0, 0};
  const std::string path = WriteImage("advisor_saved.DMR", DrawingImage(Dealt, 3, held));
  const Ran ran = RunWith({path.c_str()});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_NE(ran.out.find("Hand TH 9H 8H 7H 2D, 3 coins bet"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("Held in the saved game:  TH 9H -- -- --"), std::string::npos) << ran.out;
  const Ran overridden = RunWith({"--coins", "5", path.c_str()});
  EXPECT_NE(overridden.out.find("5 coins bet"), std::string::npos);
}

}  // namespace
