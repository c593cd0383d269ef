/*
 * Runs the advisor with --json and compares what it prints with results computed directly in the
 * test through the same library calls. Doubles are compared with EXPECT_EQ, so the report must
 * write enough digits for a reader to get back the identical value. One test covers a single hand,
 * one the return over all deals, and one the decimal text of a pay that five coins do not divide.
 */
#include "advisor/json_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "advisor/card_text.h"
#include "advisor/hold_values.h"
#include "tests/advisor/run_advisor.h"
#include "tests/advisor/test_hands.h"

namespace {

using nlohmann::json;

// These are EXPECTs because a function that returns a value cannot use ASSERT. After a failed run
// the parse still happens, and it throws if the output is not JSON.
json Parsed(const Ran& ran) {
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  return json::parse(ran.out);
}

// Mask 0 gives an empty text whatever FormatHold writes for it, to match what Joined makes of an
// empty array.
std::string Kept(const Hand& hand, int mask) {
  char text[HoldTextSize];
  FormatHold(hand.data(), mask, HoldKeptOnly, text);
  return mask ? text : "";
}

std::string Joined(const json& cards) {
  std::string text;
  for (const json& card : cards) text += (text.empty() ? "" : " ") + card.get<std::string>();
  return text;
}

// Indexed by hand rank, lowest first, so the order must follow the HandRank values.
constexpr const char* FinalHandKeys[HandRankCount] = {
    "losing",   "jacks_or_better", "two_pairs",      "three_of_a_kind", "straight",
    "flush",    "full_house",      "four_of_a_kind", "straight_flush",  "royal_flush",
};

// A hold as JSON against the advice counted in the test: every value the
// same double, every count the same integer.
void ExpectHold(const json& hold, const HandAdvice& advice, int mask, const Hand& hand) {
  EXPECT_EQ(Joined(hold.at("keep")), Kept(hand, mask));
  EXPECT_EQ(hold.at("place").get<int>(), PlaceInOrder(advice, mask));
  EXPECT_EQ(hold.at("a_coin").get<double>(), ValuePerCoin(advice, mask));
  // The bet multiplies the value a coin in the same way on both sides; another order of operations
  // could round to a different double.
  EXPECT_EQ(hold.at("credits").get<double>(), advice.coins * ValuePerCoin(advice, mask));
  EXPECT_EQ(hold.at("paying_chance").get<double>(), PayingChance(advice, mask));
  EXPECT_EQ(hold.at("draws").get<int>(), DrawCount(HeldCards(mask)));
  for (int rank = 0; rank < HandRankCount; ++rank) {
    EXPECT_EQ(hold.at("final_hands").at(FinalHandKeys[rank]).get<int>(),
              advice.counts.hands[mask][rank])
        << FinalHandKeys[rank];
  }
  // Rows count from 0 in the code and from 1 in the report; a hold that no row names has a null
  // row and a fixed text instead.
  const int row = CardRowOfHold(hand.data(), mask);
  if (row == NotOnTheCard) {
    EXPECT_TRUE(hold.at("row").is_null());
    EXPECT_EQ(hold.at("row_text"), "best play, not on the card");
  } else {
    EXPECT_EQ(hold.at("row").get<int>(), row + 1);
    EXPECT_EQ(hold.at("row_text"), HintCardRows[row][0]);
  }
}

TEST(JsonReport, AHandReadsBackToTheSameValues) {
  const Hand hand = HandOf("TH 9H 8H 7C 2D");
  HandAdvice advice;
  AdviseHand(hand.data(), 3, GamePays(), &advice);
  // The cards go in as "Th" and come back as "TH", and the bet must be the 3 coins given to
  // AdviseHand or the credits would differ.
  const json answer = Parsed(RunWith({"--json", "--coins", "3", "Th 9h 8h 7c 2d"}));
  EXPECT_EQ(Joined(answer.at("hand")), "TH 9H 8H 7C 2D");
  EXPECT_EQ(answer.at("coins").get<int>(), 3);
  EXPECT_EQ(answer.at("pays_a_coin").at("royal_flush").get<double>(), 800);
  EXPECT_EQ(answer.at("pays_a_coin").at("full_house").get<double>(), 9);
  ExpectHold(answer.at("best"), advice, advice.order[0], hand);
  EXPECT_TRUE(answer.at("best").at("row").is_null());
  const json& hint = answer.at("hint_card");
  ExpectHold(hint, advice, advice.hint.mask, hand);
  EXPECT_EQ(hint.at("row").get<int>(), 13);
  // The cost is what the best hold pays a coin beyond the card's hold. Three coins triple it,
  // again compared to the last bit.
  const double cost = ValuePerCoin(advice, advice.order[0]) - ValuePerCoin(advice, advice.hint.mask);
  EXPECT_EQ(hint.at("cost_a_coin").get<double>(), cost);
  EXPECT_EQ(hint.at("cost_credits").get<double>(), 3 * cost);
  EXPECT_FALSE(answer.contains("held_in_game"));
  const json& holds = answer.at("holds");
  // Without --all the list stops after the first eleven holds of the order; with it, all 2^5 = 32
  // are there.
  ASSERT_EQ(holds.size(), 11u);
  for (int i = 0; i < 11; ++i) ExpectHold(holds[i], advice, advice.order[i], hand);
  const json all = Parsed(RunWith({"--json", "--all", "--coins", "3", "Th 9h 8h 7c 2d"}));
  ASSERT_EQ(all.at("holds").size(), 32u);
  for (int i = 0; i < 32; ++i) ExpectHold(all.at("holds")[i], advice, advice.order[i], hand);
}

TEST(JsonReport, TheReturnReadsBackToTheSameValues) {
  auto table = std::make_unique<ReturnTable>();
  ComputeReturnTable(GamePays(), 4, table.get());
  // Checked twice below: exactly against the table computed here, and within half a unit of the
  // sixth decimal against fixed figures, which catches an error that both sides share.
  const json answer = Parsed(RunWith({"--return", "--json", "--all", "--threads", "4"}));
  EXPECT_EQ(answer.at("deals").get<int>(), 2598960);
  EXPECT_EQ(answer.at("kinds_of_deal").get<int>(), 134459);
  EXPECT_EQ(answer.at("same_at_every_bet"), true);
  const json& best = answer.at("best_play");
  EXPECT_EQ(best.at("return").get<double>(), table->optimalReturn);
  // The report gives the return as a fraction of the bet, so 0.995 and so on is scaled to per cent
  // here.
  EXPECT_NEAR(100 * best.at("return").get<double>(), 99.543904, 0.0000005);
  EXPECT_EQ(best.at("variance").get<double>(), table->optimalVariance);
  EXPECT_NEAR(best.at("variance").get<double>(), 19.514676, 0.0000005);
  const json& hint = answer.at("hint_card");
  EXPECT_EQ(hint.at("return").get<double>(), table->hintReturn);
  EXPECT_NEAR(100 * hint.at("return").get<double>(), 98.509122, 0.0000005);
  EXPECT_EQ(hint.at("cost").get<double>(), table->optimalReturn - table->hintReturn);
  for (int rank = 0; rank < HandRankCount; ++rank) {
    EXPECT_EQ(best.at("final_hands").at(FinalHandKeys[rank]).get<double>(),
              table->optimalHands[rank]);
    EXPECT_EQ(hint.at("final_hands").at(FinalHandKeys[rank]).get<double>(), table->hintHands[rank]);
  }
  const json& losses = answer.at("losses");
  ASSERT_FALSE(losses.empty());
  // The first loss stands for the list; its row is shifted to count from 1 as in a hand's report.
  const HintLoss& first = table->losses[0];
  EXPECT_EQ(losses[0].at("hint_row").get<int>(), first.hintRow + 1);
  EXPECT_EQ(losses[0].at("cost").get<double>(), first.cost);
  EXPECT_EQ(losses[0].at("deals").get<int64_t>(), first.deals);
  EXPECT_EQ(losses[0].at("example").at("cost").get<double>(), first.exampleCost);
  EXPECT_EQ(Joined(losses[0].at("example").at("hand")), "AH 2H 4H JD QD");
  // The losses are left out altogether, not written as an empty list, unless --all asks for them.
  EXPECT_FALSE(Parsed(RunWith({"--return", "--json", "--threads", "4"})).contains("losses"));
}

// A royal that five coins do not divide pays an exact decimal a coin.
TEST(JsonReport, PaysAreExactDecimals) {
  const Ran ran = RunWith({"--json", "--pays", "4001,50,25,8,5,4,3,2,1", "AS KS QS JS TS"});
  // Searched in the raw text, since a longer decimal such as 800.2000000000000455 would parse to
  // the same double and pass the check below.
  EXPECT_NE(ran.out.find("\"royal_flush\": 800.2,"), std::string::npos) << ran.out;
  const json answer = Parsed(ran);
  EXPECT_EQ(answer.at("pays_a_coin").at("flush").get<double>(), 5);
  // A pat royal held whole has one outcome, so its value a coin is the pay itself, 4001 / 5.
  EXPECT_EQ(answer.at("best").at("a_coin").get<double>(), 800.2);
}

}  // namespace
