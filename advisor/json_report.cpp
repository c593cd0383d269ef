/*
 * Writes a hand's advice or the table of returns as one JSON object, member by member through
 * JsonWriter. The small writers below add members to whatever object is open, so each open call
 * must be matched by a close before the next sibling is written. Final hands and pays are keyed by
 * RankKeys and run from the royal flush down. The values come ready from the advice or the table;
 * only costs and credits are worked out here.
 */
#include "advisor/json_report.h"

#include "advisor/card_text.h"
#include "advisor/hold_values.h"
#include "advisor/json_writer.h"
#include "advisor/rank_names.h"

namespace {

// The best hold and the ten after it.
constexpr int HoldsListed = 11;

void WriteCards(JsonWriter* json, const char* key, const CardCode cards[CardPlaceCount], int mask) {
  // Two characters and the terminator for each card. The texts array only points into these
  // buffers, so both must last until JsonStrings has written them.
  char names[CardPlaceCount][3];
  const char* texts[CardPlaceCount];
  int count = 0;
  for (int place = 0; place < CardPlaceCount; ++place) {
    // Names are packed by count, not by place: mask 20 keeps places 2 and 4, which become entries
    // 0 and 1. Mask 0 gives an empty array.
    if (!(mask & (1 << place))) continue;
    FormatCard(cards[place], names[count]);
    texts[count] = names[count];
    ++count;
  }
  JsonStrings(json, key, texts, count);
}

void WritePays(JsonWriter* json, const Pays& pays) {
  JsonOpenObject(json, "pays_a_coin");
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
    char text[PayTextSize];
    FormatPerCoin(pays, rank, text);
    // Written from text, since a fifth such as 1.2 has no exact double and would print with a tail
    // of digits at 17 places.
    JsonDecimal(json, RankKeys[rank], text);
  }
  JsonCloseObject(json);
}

// A row of the card, 1-based as the card counts them, or null and the words
// for a hold no row names.
void WriteRow(JsonWriter* json, const char* rowKey, const char* textKey, int row) {
  if (row == NotOnTheCard) {
    JsonNull(json, rowKey);
    JsonString(json, textKey, NotOnTheCardText);
  } else {
    JsonInteger(json, rowKey, row + 1);
    JsonString(json, textKey, HintCardRows[row][0]);
  }
}

// Opens no object for the hold itself: the caller does, because the same members go under a key in
// one place and into an array in another.
void WriteHoldMembers(JsonWriter* json, const HandAdvice& advice, int mask) {
  JsonInteger(json, "place", PlaceInOrder(advice, mask));
  WriteCards(json, "keep", advice.cards, mask);
  const double perCoin = ValuePerCoin(advice, mask);
  JsonNumber(json, "credits", advice.coins * perCoin);
  JsonNumber(json, "a_coin", perCoin);
  JsonNumber(json, "paying_chance", PayingChance(advice, mask));
  WriteRow(json, "row", "row_text", CardRowOfHold(advice.cards, mask));
  // The final hands below are counts out of this number, so a reader can form exact probabilities
  // from the two.
  JsonInteger(json, "draws", DrawCount(HeldCards(mask)));
  JsonOpenObject(json, "final_hands");
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
    JsonInteger(json, RankKeys[rank], advice.counts.hands[mask][rank]);
  }
  JsonCloseObject(json);
}

// A hold the player might take instead of the best, and what it gives up.
void WriteChoice(JsonWriter* json, const char* key, const HandAdvice& advice, int mask) {
  JsonOpenObject(json, key);
  WriteHoldMembers(json, advice, mask);
  const double cost = ValuePerCoin(advice, advice.order[0]) - ValuePerCoin(advice, mask);
  // Subtracting two rounded doubles may leave a tiny rest even when the holds pay the same, so a
  // tie is written as a plain 0.
  const bool alike = PaysLikeBest(advice, mask);
  JsonNumber(json, "cost_credits", alike ? 0 : advice.coins * cost);
  JsonNumber(json, "cost_a_coin", alike ? 0 : cost);
  JsonCloseObject(json);
}

void WriteFinalHands(JsonWriter* json, const double hands[HandRankCount]) {
  JsonOpenObject(json, "final_hands");
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) JsonNumber(json, RankKeys[rank], hands[rank]);
  JsonCloseObject(json);
}

void WriteLoss(JsonWriter* json, const HintLoss& loss) {
  // No key, because each loss is an element of the losses array.
  JsonOpenObject(json, nullptr);
  WriteRow(json, "hint_row", "hint_row_text", loss.hintRow);
  WriteRow(json, "best_row", "best_row_text", loss.bestRow);
  JsonNumber(json, "cost", loss.cost);
  JsonInteger(json, "deals", loss.deals);
  JsonOpenObject(json, "example");
  // HoldCount - 1 has all five place bits set, so this lists the whole hand; the two masks after
  // it pick from the same five cards.
  WriteCards(json, "hand", loss.example, HoldCount - 1);
  WriteCards(json, "card_keeps", loss.example, loss.exampleHint);
  WriteCards(json, "best_keeps", loss.example, loss.exampleBest);
  JsonNumber(json, "cost", loss.exampleCost);
  JsonCloseObject(json);
  JsonCloseObject(json);
}

}  // namespace

void PrintHandJson(std::FILE* out, const HandAdvice& advice, bool everyHold) {
  JsonWriter json;
  JsonStart(&json, out);
  WriteCards(&json, "hand", advice.cards, HoldCount - 1);
  JsonInteger(&json, "coins", advice.coins);
  WritePays(&json, advice.pays);
  JsonOpenObject(&json, "best");
  WriteHoldMembers(&json, advice, advice.order[0]);
  JsonCloseObject(&json);
  WriteChoice(&json, "hint_card", advice, advice.hint.mask);
  // Without a saved hold the member is left out altogether rather than written as null.
  if (advice.savedHold >= 0) WriteChoice(&json, "held_in_game", advice, advice.savedHold);
  JsonOpenArray(&json, "holds");
  // Starts at 0, so the best hold appears here again as the first element.
  for (int i = 0; i < (everyHold ? HoldCount : HoldsListed); ++i) {
    JsonOpenObject(&json, nullptr);
    WriteHoldMembers(&json, advice, advice.order[i]);
    JsonCloseObject(&json);
  }
  JsonCloseArray(&json);
  JsonFinish(&json);
}

void PrintReturnJson(std::FILE* out, const ReturnTable& table, int losses) {
  JsonWriter json;
  JsonStart(&json, out);
  JsonInteger(&json, "deals", table.deals);
  JsonInteger(&json, "kinds_of_deal", table.classes);
  JsonBool(&json, "same_at_every_bet", true);
  WritePays(&json, table.pays);
  JsonOpenObject(&json, "best_play");
  JsonNumber(&json, "return", table.optimalReturn);
  JsonNumber(&json, "variance", table.optimalVariance);
  WriteFinalHands(&json, table.optimalHands);
  JsonCloseObject(&json);
  JsonOpenObject(&json, "hint_card");
  JsonNumber(&json, "return", table.hintReturn);
  JsonNumber(&json, "cost", table.optimalReturn - table.hintReturn);
  WriteFinalHands(&json, table.hintHands);
  JsonCloseObject(&json);
  // A count of 0 or less leaves the losses member out; a count above lossCount is cut down to it,
  // so the loop stays within the filled entries.
  if (losses > 0) {
    if (losses > table.lossCount) losses = table.lossCount;
    JsonOpenArray(&json, "losses");
    for (int i = 0; i < losses; ++i) WriteLoss(&json, table.losses[i]);
    JsonCloseArray(&json);
  }
  JsonFinish(&json);
}
