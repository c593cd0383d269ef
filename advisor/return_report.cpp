#include "advisor/return_report.h"

#include "advisor/card_text.h"
#include "advisor/draw_counts.h"
#include "advisor/hint_strategy.h"

namespace {

constexpr const char* RankLabels[HandRankCount] = {
    "Losing Hands", "Jacks or Better", "Two Pairs",      "Three of a Kind", "Straight",
    "Flush",        "Full House",      "Four of a Kind", "Straight Flush",  "Royal Flush",
};

// 2,598,960
void PrintGrouped(std::FILE* out, int64_t value) {
  if (value >= 1000) {
    PrintGrouped(out, value / 1000);
    std::fprintf(out, ",%03d", static_cast<int>(value % 1000));
  } else {
    std::fprintf(out, "%d", static_cast<int>(value));
  }
}

void PrintSummary(std::FILE* out, const ReturnTable* tables, int count) {
  std::fprintf(out, "Return over all ");
  PrintGrouped(out, tables[0].deals);
  std::fprintf(out, " deals (");
  PrintGrouped(out, tables[0].classes);
  std::fprintf(out,
               " classes of deals alike but for the names of the suits),\n"
               "with the best hold of every deal and with the hint card as it is written:\n\n"
               "Coins   Best hold     Hint card     The card loses\n");
  for (int i = 0; i < count; ++i) {
    const ReturnTable& t = tables[i];
    std::fprintf(out, "%5d   %9.6f %%   %9.6f %%   %9.6f %%\n", t.coins, 100 * t.optimalReturn,
                 100 * t.hintReturn, 100 * (t.optimalReturn - t.hintReturn));
  }
}

// Each final hand's probability and its share of the return.
void PrintFinalHands(std::FILE* out, const ReturnTable& t) {
  char title[32];
  std::snprintf(title, sizeof title, "Final hands at %d coin%s", t.coins, t.coins == 1 ? "" : "s");
  std::fprintf(out, "\n%-24s %-25s %s\n", title, "   Best hold", "   Hint card");
  std::fprintf(out, "%-24s %12s %12s %12s %12s\n", "", "probability", "return", "probability",
               "return");
  double optimalTotal = 0, hintTotal = 0;
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
    const double pay = static_cast<double>(PayTable[rank * (MaxCoins + 1) + t.coins]) / t.coins;
    std::fprintf(out, "  %-22s %12.8f %10.4f %% %12.8f %10.4f %%\n", RankLabels[rank],
                 t.optimalHands[rank], 100 * t.optimalHands[rank] * pay, t.hintHands[rank],
                 100 * t.hintHands[rank] * pay);
    optimalTotal += t.optimalHands[rank];
    hintTotal += t.hintHands[rank];
  }
  std::fprintf(out, "  %-22s %12.8f %10.4f %% %12.8f %10.4f %%\n", "All hands", optimalTotal,
               100 * t.optimalReturn, hintTotal, 100 * t.hintReturn);
}

void PrintHold(std::FILE* out, const CardCode cards[CardPlaceCount], int mask) {
  int printed = 0;
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (!(mask & (1 << place))) continue;
    char text[3];
    FormatCard(cards[place], text);
    std::fprintf(out, "%s%s", printed++ ? " " : "", text);
  }
  if (!printed) std::fprintf(out, "nothing");
}

void PrintLoss(std::FILE* out, const HintLoss& loss, int64_t deals) {
  std::fprintf(out, "%9.4f %%  %8.4f %%   %-44s %s\n", 100 * loss.cost,
               100.0 * static_cast<double>(loss.deals) / static_cast<double>(deals),
               HintCardRows[loss.hintRow][0], HoldPatternName(loss.bestPattern));
  std::fprintf(out, "%26s", "worst: ");
  PrintHold(out, loss.example, HoldCount - 1);
  std::fprintf(out, ", the card keeps ");
  PrintHold(out, loss.example, loss.exampleHint);
  std::fprintf(out, ", the best hold ");
  PrintHold(out, loss.example, loss.exampleBest);
  std::fprintf(out, ": %.4f a credit\n", loss.exampleCost);
}

}  // namespace

void PrintReturnTables(std::FILE* out, const ReturnTable* tables, int count, int losses) {
  PrintSummary(out, tables, count);
  for (int i = 0; i < count; ++i) PrintFinalHands(out, tables[i]);
  const ReturnTable& last = tables[count - 1];
  if (losses > last.lossCount) losses = last.lossCount;
  std::fprintf(out,
               "\nWhere the hint card loses most at %d coins: the return it costs, how often\n"
               "it happens, the card's row, what the best hold is instead, and the deal of\n"
               "the kind that loses most (credits a credit bet).\n\n",
               last.coins);
  std::fprintf(out, "%11s  %10s   %-44s %s\n", "Cost", "Deals", "The card's row", "The best hold");
  for (int i = 0; i < losses; ++i) PrintLoss(out, last.losses[i], last.deals);
}
