/*
 * Runs the advisor's command line through RunWith and checks the exit code, the text on standard
 * output and the text on standard error. Expected values come from dealing out every draw with
 * BruteForceHolds, which ValueLine turns into a line of the answer, so the advisor's own counting
 * is not used to check itself. Saved games are built as images in memory, altered where a case
 * needs it, and written to files whose paths are passed as arguments. The checks compare exact
 * text, so a change of wording, column width or indent in the answer must be made here too.
 */
#include "advisor/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/advisor/brute_force.h"
#include "tests/advisor/run_advisor.h"
#include "tests/advisor/saved_game_image.h"
#include "tests/advisor/test_hands.h"

namespace {

// A card's code is 13 times its suit plus its face, with hearts as suit 0 and the ace as face 0: 9
// is the ten of hearts, and 14 = 13 + 1 the two of diamonds.
constexpr int32_t Dealt[5] = {9, 8, 7, 6, 14};  // TH 9H 8H 7H 2D
constexpr int32_t NoneHeld[5] = {0, 0, 0, 0, 0};

// Each search starts one character past the last match's start, so overlapping matches count too:
// "aa" is in "aaa" twice.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A command line and the complaint it must get, without the program's name in front or the newline
// behind. The arguments are borrowed pointers, so a path built at run time must outlive the case
// that uses it.
struct BadInput {
  std::vector<const char*> args;
  std::string line;
};

// Shared by the cases that give no hand: no argument, an empty one, one of blanks, and an option
// with nothing after it.
constexpr const char NoCards[] =
    "no cards: give five cards (AS KD Th 10h 9c), a saved game (FILE.dmr) or --return";

TEST(CommandLine, BadInputGetsOneLineNamingTheProblemAndExitCodeTwo) {
  SavedImage betting = DrawingImage(Dealt, 2, NoneHeld);
  // The rest of the image is still that of a drawing game, so the phase is the one thing the
  // advisor can object to.
  betting[ImagePhase] = 1;
  const std::string bettingPath = WriteImage("advisor_betting.dmr", betting);
  // Only the first 10 bytes are written, and the message must give that length.
  const std::string shortPath = WriteImage("advisor_short.dmr", betting, 10);
  SavedImage twice = DrawingImage(Dealt, 2, NoneHeld);
  // Place 4 gets code 9, which place 0 already has, so the ten of hearts is in the hand twice.
  twice[ImageCards + 4] = 9;
  const std::string twicePath = WriteImage("advisor_twice.dmr", twice);
  const std::string missing = ::testing::TempDir() + "advisor_nowhere.dmr";
  // Clears a file left under this name, so that opening it must fail as the case expects.
  std::remove(missing.c_str());
  // Some cases fix which complaint wins. An option takes the next argument as its value whatever
  // it looks like, so "--coins AS" is a bad number and not a hand of four cards. A repeated or bad
  // option is reported even when the cards are missing too. "--pays" with no list counts as one
  // number, the same as an empty list.
  const std::vector<BadInput> cases = {
      {{}, NoCards},
      {{""}, NoCards},
      {{"  "}, NoCards},
      {{"--coins", "5"}, NoCards},
      {{"AS", "KS", "QS", "JS"}, "a hand is five cards, not 4"},
      {{"AS KS QS JS TS 9H"}, "a hand is five cards, not 6"},
      {{"AS", "KS", "QS", "JS", "as"}, "the card AS is given twice"},
      {{"AS", "KS", "QS", "JS", "XZ"},
       "unknown card \"XZ\" (write rank and suit: AS, KD, Th, 10h, 9c)"},
      {{"--coins", "6", "AS", "KS", "QS", "JS", "TS"}, "--coins needs a number from 1 to 5"},
      {{"--coins", "AS", "KS", "QS", "JS", "TS"}, "--coins needs a number from 1 to 5"},
      {{"--coins"}, "--coins needs a number from 1 to 5"},
      {{"--coins", "5", "--coins", "1", "AS KS QS JS TS"}, "--coins is given twice"},
      {{"--json", "AS KS QS JS TS", "--json"}, "--json is given twice"},
      {{"-h", "--help"}, "--help is given twice"},
      {{"--return", "--return"}, "--return is given twice"},
      {{"--pays", "4000,50,25,9,6,4,3,2,1", "--pays", "4000,50,25,8,5,4,3,2,1"},
       "--pays is given twice"},
      {{"--pays", "4000,50,25,9,6,4,3,2", "AS KS QS JS TS"},
       "--pays takes nine numbers, R,SF,4K,FH,FL,ST,3K,2P,JB, not 8"},
      {{"--pays", "4000,50,25,nine,6,4,3,2,1", "--return"},
       "--pays: the full house is \"nine\", not a whole number from 0 to 100000"},
      {{"--pays"}, "--pays takes nine numbers, R,SF,4K,FH,FL,ST,3K,2P,JB, not 1"},
      {{"--threads", "0", "--return"}, "--threads needs a number from 1 to 256"},
      {{"--threads", "257", "--return"}, "--threads needs a number from 1 to 256"},
      {{"--threads", "4abc", "--return"}, "--threads needs a number from 1 to 256"},
      {{"--coins", "3x", "AS KS QS JS TS"}, "--coins needs a number from 1 to 5"},
      {{"--coins", "0", "AS KS QS JS TS"}, "--coins needs a number from 1 to 5"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--return", "AS"}, "--return takes no cards"},
      {{"--return", "--coins", "5"},
       "--coins goes only with a hand: the return is the same at every bet"},
      {{"--threads", "2", "AS", "KS", "QS", "JS", "TS"}, "--threads goes only with --return"},
      {{bettingPath.c_str()}, bettingPath + ": the saved game is not in the drawing phase"},
      {{shortPath.c_str()}, shortPath + ": not a saved game: it has 10 bytes, not 304"},
      {{twicePath.c_str()}, twicePath + ": not a saved game: the card TH is in the hand twice"},
      {{missing.c_str()}, missing + ": cannot be opened: No such file or directory"},
  };
  for (const BadInput& c : cases) {
    const Ran ran = RunWith(c.args);
    std::string where;
    // Brackets around each argument let empty and blank ones show in a failure message.
    for (const char* arg : c.args) where += std::string(" [") + arg + "]";
    EXPECT_EQ(ran.code, 2) << where;
    EXPECT_EQ(ran.out, "") << where;
    // Comparing the whole text, and not searching in it, proves that nothing comes before or after
    // the one line.
    EXPECT_EQ(ran.err, "tallowmere-advisor: " + c.line + "\n") << where;
  }
}

TEST(CommandLine, HelpAndVersionAnswerAndSucceed) {
  for (const char* option : {"--help", "-h"}) {
    const Ran help = RunWith({option});
    EXPECT_EQ(help.code, 0) << option;
    EXPECT_EQ(help.err, "") << option;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with these words. Other tests here use the same check.
    EXPECT_EQ(help.out.rfind("Usage: tallowmere-advisor", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--pays LIST"), std::string::npos) << help.out;
  }
  const Ran version = RunWith({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.out.rfind("tallowmere-advisor ", 0), 0u) << version.out;
  EXPECT_EQ(Count(version.out, "\n"), 1) << version.out;
  // The output must be longer than the name, its space and the newline alone, so some version text
  // has to stand between them.
  EXPECT_GT(version.out.size(), std::string("tallowmere-advisor \n").size()) << version.out;
}

// One line of the answer: a label, the hold in its places, its credits at
// the bet and a coin, and the chance of a paying hand, all as dealing out
// every draw gives them.
std::string ValueLine(const char* label, const Hand& hand, const std::string& kept,
                      const std::array<BruteForceHold, 32>& dealt, int coins) {
  // Bit i of the mask stands for place i of the hand, and the mask is also the index of the hold
  // in dealt.
  const int mask = MaskOf(hand, kept);
  std::string places;
  for (int place = 0; place < CardPlaceCount; ++place) {
    // A dropped card stays as two dashes, so five places and four spaces always make 14
    // characters, just the width of their column.
    char card[3] = "--";
    if (mask & (1 << place)) FormatCard(hand[place], card);
    places += std::string(place ? " " : "") + card;
  }
  const BruteForceHold& hold = dealt[mask];
  // Draws that end in a losing hand are the only ones that pay nothing under the game's table, so
  // the rest are the paying share.
  const double paying = 1 - static_cast<double>(hold.hands[LosingHand]) / hold.draws;
  char line[160];
  // The widths must agree with the answer to the character, since the tests search for the whole
  // line. A pat royal at five coins shows 4000.000000 credits, 800.000000 a coin and 100.00 %.
  std::snprintf(line, sizeof line, "%-14s%-14s %11.6f %11.6f %10.2f %%\n", label, places.c_str(),
                coins * hold.value, hold.value, 100 * paying);
  return line;
}

// One hand with what the answer must say about it. An empty best or hint keeps no card, and a null
// second skips the check of the runner-up.
struct AnswerCase {
  const char* name;
  const char* hand;
  const char* best;  // the cards kept
  const char* bestRow;
  const char* hint;
  const char* hintRow;
  const char* hintCost;  // the line after the hint card's row, at five coins
  const char* second;    // the first of the next best holds, in its places
};

const AnswerCase Answers[] = {
    {"a pat royal", "AS KS QS JS TS", "AS KS QS JS TS", "row 1, \"All pat hands\" (Stand)",
     "AS KS QS JS TS", "row 1, \"All pat hands\" (Stand)", "the best hold", "-- KS QS JS TS"},
    {"four to a royal in a made flush", "AH KH QH JH 3H", "AH KH QH JH",
     "row 2, \"4 cards to a royal flush\" (Draw 1)", "AH KH QH JH 3H",
     "row 1, \"All pat hands\" (Stand)",
     "costs 62.127660 credits against the best, 12.425532 a coin (hold 2 of 32)", "AH KH QH JH 3H"},
    {"a low pair against three to a royal", "5H 5C QS KS AS", "QS KS AS",
     "row 8, \"3 cards to a royal flush\" (Draw 2)", "QS KS AS",
     "row 8, \"3 cards to a royal flush\" (Draw 2)", "the best hold", "5H 5C -- -- --"},
    {"nothing worth keeping", "2H 7D 9C 4S 3C", "", "row 20, \"All other hands\" (Draw 5)", "",
     "row 20, \"All other hands\" (Draw 5)", "the best hold", nullptr},
};

// The default answer at five coins and at one: the best hold and the hint
// card's with their values, rows and cost, then ten next best holds.
TEST(CommandLine, AnswersAHandInAScreenOfCredits) {
  // BruteForceHolds reads PayTable, so the table has to be filled before the first hand is dealt
  // out.
  FillPayTable();
  for (const AnswerCase& c : Answers) {
    const Hand hand = HandOf(c.hand);
    // The five-coin values serve both bets, because a coin returns the same at either: a royal's
    // 4000 for five coins is 800 a coin, and the one-coin answer must show 800 as well.
    const std::array<BruteForceHold, 32> dealt = BruteForceHolds(hand, 5);
    for (const char* coins : {"5", "1"}) {
      const Ran ran = RunWith({"--coins", coins, c.hand});
      ASSERT_EQ(ran.code, 0) << ran.err;
      EXPECT_EQ(ran.err, "");
      // Works because each bet in the list is a single digit.
      const int bet = coins[0] - '0';
      const std::string& out = ran.out;
      EXPECT_EQ(out.rfind(std::string("Hand ") + c.hand + ", " + coins +
                              (bet == 1 ? " coin bet\n" : " coins bet\n"),
                          0),
                0u)
          << out;
      // The value line and the row's line are searched for as one text, so the row must come
      // directly below its hold.
      const std::string best =
          ValueLine("Best hold", hand, c.best, dealt, bet) + "              " + c.bestRow + "\n";
      EXPECT_NE(out.find(best), std::string::npos) << c.name << "\n" << best << out;
      const std::string hint =
          ValueLine("Hint card", hand, c.hint, dealt, bet) + "              " + c.hintRow + "\n";
      EXPECT_NE(out.find(hint), std::string::npos) << c.name << "\n" << hint << out;
      // The expected cost is written in credits at five coins, so it would not match the one-coin
      // answer.
      if (bet == 5) {
        EXPECT_NE(out.find(std::string("              ") + c.hintCost + "\n"), std::string::npos)
            << c.name << "\n"
            << out;
      }
      const size_t next = out.find("Next best holds\n");
      ASSERT_NE(next, std::string::npos) << out;
      // Eleven newlines are the heading and ten holds, which also means that nothing may follow
      // the list.
      EXPECT_EQ(Count(out.substr(next), "\n"), 11) << out;
      if (c.second) {
        // The list starts at 2, since the best hold itself is number 1; ten holds therefore end at
        // 11.
        EXPECT_NE(out.find(std::string("   2          ") + c.second), std::string::npos)
            << c.name << "\n"
            << out;
      }
      EXPECT_NE(out.find("\n  11          "), std::string::npos) << out;
      // The columns of final hands head with a capital "Royal", while the card's rows write "royal
      // flush" in small letters, so only the columns can trip this check.
      EXPECT_EQ(out.find("Royal"), std::string::npos) << "no final hands by default\n" << out;
    }
  }
}

// Four to an open straight wins here: four jacks and four sixes complete it, 8 x 4 / 47 = 0.68 a
// coin. No row names such a hold with fewer than three high cards, so the card keeps the three
// hearts, which rank second.
TEST(CommandLine, NamesABestHoldThatNoRowOfTheCardNames) {
  const Ran ran = RunWith({"Th 9h 8h 7c 2d"});
  ASSERT_EQ(ran.code, 0) << ran.err;
  EXPECT_NE(ran.out.find("Best hold     TH 9H 8H 7C --"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("\n              best play, not on the card\n"), std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find("row 13, \"3 cards to a straight flush (outside)\" (Draw 2)\n"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find("   2          TH 9H 8H -- --"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("the hint card's\n"), std::string::npos) << ran.out;
}

TEST(CommandLine, AllGivesEveryHoldWithItsFinalHands) {
  // The ten is written "10H" in the input and must come back as "TH".
  const Ran ran = RunWith({"--all", "--coins", "1", "10H 9H 8H 7H 2D"});
  ASSERT_EQ(ran.code, 0) << ran.err;
  EXPECT_NE(ran.out.find("Hand TH 9H 8H 7H 2D, 1 coin bet"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("row 4, \"4 cards to a straight flush (open)\" (Draw 1)"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find("Royal   StrFlush"), std::string::npos) << ran.out;
  // This hold is both the best and the hint card's, so its line carries both marks.
  EXPECT_NE(ran.out.find("\n  1 *h TH 9H 8H 7H --"), std::string::npos) << ran.out;
  // Five cards give 2 to the power 5 = 32 holds, so number 32 shows that the list is complete.
  EXPECT_NE(ran.out.find("\n 32    "), std::string::npos) << ran.out;
  EXPECT_EQ(ran.out.find("Next best holds"), std::string::npos) << ran.out;
}

TEST(CommandLine, AnotherPayTableChangesTheValuesAndIsNamed) {
  const Ran game = RunWith({"--coins", "1", "AH KH QH JH 3H"});
  const Ran other = RunWith({"--coins", "1", "--pays", "4000,50,25,8,5,4,3,2,1", "AH KH QH JH 3H"});
  ASSERT_EQ(other.code, 0) << other.err;
  EXPECT_NE(other.out.find("Hand AH KH QH JH 3H, 1 coin bet, pays 4000,50,25,8,5,4,3,2,1\n"),
            std::string::npos)
      << other.out;
  // The game's own table goes unmentioned; the heading names a table only when it differs.
  EXPECT_EQ(game.out.find(", pays "), std::string::npos) << game.out;
  // The flush the card stands on pays 5, not 6.
  EXPECT_NE(other.out.find("Hint card     AH KH QH JH 3H    5.000000    5.000000"),
            std::string::npos)
      << other.out;
  EXPECT_NE(game.out.find("Hint card     AH KH QH JH 3H    6.000000    6.000000"),
            std::string::npos)
      << game.out;
}

TEST(CommandLine, TakesTheHandAndBetOfAGameSavedBeforeItsDraw) {
  // One flag for each place: the ten and nine of hearts are held.
  const int32_t held[5] = {1, 1, 0, 0, 0};
  // The extension is in capitals here, so it must be recognised in either case.
  const std::string path = WriteImage("advisor_saved.DMR", DrawingImage(Dealt, 3, held));
  const Ran ran = RunWith({path.c_str()});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_NE(ran.out.find("Hand TH 9H 8H 7H 2D, 3 coins bet"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("Held in game  TH 9H -- -- --"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("costs "), std::string::npos) << ran.out;
  // A bet given on the command line wins over the three coins in the saved game.
  const Ran overridden = RunWith({"--coins", "5", path.c_str()});
  EXPECT_NE(overridden.out.find("5 coins bet"), std::string::npos);
}

// A hold that returns exactly what the best does is said to be as good,
// never to cost nothing: four aces held against standing pat on them, and,
// under a table that pays nothing, the hint card's draw of five.
TEST(CommandLine, AHoldThatTiesTheBestIsAsGoodAsTheBest) {
  // Codes 0, 13, 26 and 39 are the four aces, and 1 is the two of hearts, whose place is not held.
  const int32_t fourAces[5] = {0, 13, 26, 39, 1};
  const int32_t acesHeld[5] = {1, 1, 1, 1, 0};
  // The temporary path string lives until the end of this whole expression, so the pointer stays
  // valid while RunWith uses it.
  const Ran held =
      RunWith({WriteImage("advisor_aces.dmr", DrawingImage(fourAces, 5, acesHeld)).c_str()});
  // With every hold worth zero, the tie goes to the one with the most cards, so the best is to
  // keep all five while the hint card draws five.
  const Ran hint = RunWith({"--pays", "0,0,0,0,0,0,0,0,0", "2H 7D 9C 4S 3C"});
  for (const Ran& ran : {held, hint}) {
    ASSERT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(Count(ran.out, "              as good as the best hold\n"), 1) << ran.out;
    EXPECT_EQ(ran.out.find("costs "), std::string::npos) << ran.out;
  }
  EXPECT_NE(held.out.find("Held in game  AH AD "), std::string::npos) << held.out;
}

// One table, said once to hold at every bet, with both returns and the
// variance of the best play.
TEST(CommandLine, ReturnIsOneTableForEveryBet) {
  // The two returns and the difference are checked as one sum: 99.543904 - 98.509122 = 1.034782.
  const Ran ran = RunWith({"--return", "--threads", "4"});
  ASSERT_EQ(ran.code, 0) << ran.err;
  const std::string& out = ran.out;
  EXPECT_EQ(Count(out, "Royal Flush"), 1) << out;
  EXPECT_EQ(Count(out, "the same at every bet"), 1) << out;
  EXPECT_NE(
      out.find("Return with the best play:   99.543904 %, variance 19.514676 a coin squared\n"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("Return with the hint card:   98.509122 %, 1.034782 % less\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Pays 4000,50,25,9,6,4,3,2,1:"), std::string::npos) << out;
  EXPECT_EQ(out.find("Where the hint card loses"), std::string::npos) << out;
  const Ran all = RunWith({"--return", "--all", "--threads", "4"});
  ASSERT_EQ(all.code, 0) << all.err;
  // The plain output must be the exact beginning of the longer one, so --all may only append.
  EXPECT_EQ(all.out.rfind(out, 0), 0u) << "--all adds to the table\n" << all.out;
  EXPECT_NE(all.out.find("Where the hint card loses most"), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("All pat hands                                4 cards to a royal flush"),
            std::string::npos)
      << all.out;
}

}  // namespace
