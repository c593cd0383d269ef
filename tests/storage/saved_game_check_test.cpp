/*
 * Checks which saved games CheckSavedGame takes and what reason it gives for the first rule
 * broken. Each row of the table starts from Dealt(), a game that passes, makes a small change, and
 * compares the answer of Why() with the full expected text. Rows for the range of single fields
 * come first, then those for rules that tie several fields together, then games that must be
 * taken. A change must not also break a rule that is checked earlier, or that rule's reason would
 * come back instead.
 */
#include "storage/saved_game_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A dealt hand of one coin, which is taken as it is.
GameState Dealt() {
  GameState game{};
  game.phase = PhaseDrawing;
  for (int place = 0; place < CardPlaceCount; ++place) {
    // Gives cards 0, 10, 20, 30 and 40, all different and each flagged as dealt, which leaves 47
    // in the deck. The rows below rely on place 1 holding card 10 and place 2 holding card 20.
    game.cards[place] = 10 * place;
    game.dealt[10 * place] = 1;
  }
  game.bet = 1;
  game.betPanelValue = 1;
  game.credits = 10;
  game.buttonStates[0] = ButtonDisabled;
  game.buttonStates[1] = ButtonDisabled;
  return game;
}

// CheckSavedGame answers nonzero when it refuses a game, and only then is the buffer used. "taken"
// is this helper's own word for a game that passes.
std::string Why(const GameState& game) {
  char why[128] = "";
  return CheckSavedGame(game, why, sizeof why) ? why : "taken";
}

// One row: rule becomes the test's name, change is applied to a fresh dealt hand, and why is the
// whole reason or "taken".
struct CheckCase {
  const char* rule;
  std::function<void(GameState&)> change;
  const char* why;
};

class SavedGameCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SavedGameCheck, TheFirstBrokenRuleIsNamed) {
  GameState game = Dealt();
  GetParam().change(game);
  EXPECT_EQ(Why(game), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavedGameCheck,
    ::testing::Values(
        CheckCase{"dealt hand", [](GameState&) {}, "taken"},
        CheckCase{"button", [](GameState& g) { g.buttonStates[2] = 3; },
                  "buttonStates[2]: 3 is outside 0..2"},
        CheckCase{"card", [](GameState& g) { g.cards[1] = 2147483647; },
                  "cards[1]: 2147483647 is outside 0..52"},
        CheckCase{"phase", [](GameState& g) { g.phase = PhaseNoTable; },
                  "phase: 0 is outside 1..2"},
        CheckCase{"paid", [](GameState& g) { g.lastWin = 4001; },
                  "lastWin: 4001 is outside 0..4000"},
        CheckCase{"bet", [](GameState& g) { g.bet = 6; }, "bet: 6 is outside 0..5"},
        CheckCase{"panel", [](GameState& g) { g.betPanelValue = -1; },
                  "betPanelValue: -1 is outside 0..5"},
        CheckCase{"rank", [](GameState& g) { g.lastRank = 10; }, "lastRank: 10 is outside 0..9"},
        CheckCase{"credits", [](GameState& g) { g.credits = 1000000000; },
                  "credits: 1000000000 is outside 0..999999999"},
        CheckCase{"deck flag", [](GameState& g) { g.dealt[51] = 7; },
                  "dealt[51]: 7 is outside 0..1"},
        CheckCase{"hold", [](GameState& g) { g.held[4] = 7; }, "held[4]: 7 is outside 0..1"},
        CheckCase{"mark", [](GameState& g) { g.scoringMarks[0] = -1; },
                  "scoringMarks[0]: -1 is outside 0..1"},
        CheckCase{"no bet", [](GameState& g) { g.bet = 0; },
                  "bet: 0 with cards dealt; 1..5 expected"},
        CheckCase{"back", [](GameState& g) { g.cards[3] = CardBack; },
                  "cards[3]: the card back in a dealt hand"},
        CheckCase{"twice", [](GameState& g) { g.cards[4] = 10; },
                  "cards[4]: card 10 is also in place 1"},
        CheckCase{"undealt", [](GameState& g) { g.dealt[20] = 0; },
                  "dealt[20]: card 20 is in the hand but not dealt"},
        CheckCase{"empty deck",
                  [](GameState& g) {
                    // The hand's own cards stay flagged, so the rule on undealt cards still holds.
                    // With all 52 flags set none are left, while a draw may replace all five
                    // cards.
                    for (int32_t& flag : g.dealt) flag = 1;
                  },
                  "dealt: 0 cards left in the deck; a draw may take 5"},
        CheckCase{"held between hands",
                  [](GameState& g) {
                    // Changing the phase alone is accepted, as the "between hands" row shows, so
                    // the hold marker is what gets this game refused.
                    g.phase = PhaseBetting;
                    g.held[2] = 1;
                  },
                  "held[2]: a hold marker between hands"},
        CheckCase{"nothing to play",
                  [](GameState& g) {
                    // All three changes are needed: the rule is for a game between hands, and
                    // either a credit or a bet already placed would leave something to play with.
                    g.phase = PhaseBetting;
                    g.bet = 0;
                    g.credits = 0;
                  },
                  "credits: 0 with no bet placed; nothing could be played"},
        CheckCase{"between hands", [](GameState& g) { g.phase = PhaseBetting; }, "taken"},
        CheckCase{"card back between hands",
                  [](GameState& g) {
                    // Two backs at once show that neither the ban on the card back nor the rule
                    // against the same card twice applies between hands.
                    g.phase = PhaseBetting;
                    g.cards[0] = CardBack;
                    g.cards[1] = CardBack;
                  },
                  "taken"},
        CheckCase{"largest win",
                  [](GameState& g) {
                    g.phase = PhaseBetting;
                    // The limit itself is allowed; the "paid" row above refuses 4001.
                    g.lastWin = 4000;
                    g.lastRank = RoyalFlush;
                  },
                  "taken"}),
    [](const ::testing::TestParamInfo<CheckCase>& param) {
      // GoogleTest takes no spaces in test names, so "held between hands" becomes
      // "heldbetweenhands". The rules must still differ from each other once their spaces are
      // gone.
      std::string name;
      for (const char* c = param.param.rule; *c != '\0'; ++c) {
        if (*c != ' ') name += *c;
      }
      return name;
    });

TEST(SavedGameCheckWhy, TheReasonIsCutToItsBuffer) {
  GameState game = Dealt();
  game.credits = -1;
  // Room for the seven letters of "credits" and the terminating zero; the rest of the reason is
  // dropped, and the answer is still a refusal.
  char why[8];
  EXPECT_EQ(CheckSavedGame(game, why, sizeof why), 1);
  EXPECT_STREQ(why, "credits");
}

}  // namespace
