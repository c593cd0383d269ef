/*
 * Prints a finished ReturnTable as fixed-width text, working out only percentages, sums and
 * products of probability and pay. PrintReturnTable sets the order: the introduction, the final
 * hands with both returns, and then, if asked for, the groups where the card loses. Its helpers
 * write straight to `out`, so the order of the calls is the order on the page.
 */
#include "advisor/return_report.h"

#include "advisor/card_text.h"
#include "advisor/draw_counts.h"
#include "advisor/hint_strategy.h"
#include "advisor/rank_names.h"

namespace {

// 2,598,960
void PrintGrouped(std::FILE* out, int64_t value) {
  if (value >= 1000) {
    // The higher digits go out first, each call keeping three for itself: 2598960 passes on 2598,
    // which passes on 2, and the text grows as "2", ",598", ",960". The zero padding below keeps
    // 1005 from becoming "1,5".
    PrintGrouped(out, value / 1000);
    std::fprintf(out, ",%03d", static_cast<int>(value % 1000));
  } else {
    std::fprintf(out, "%d", static_cast<int>(value));
  }
}

void PrintIntroduction(std::FILE* out, const ReturnTable& t) {
  char pays[PaysTextSize];
  FormatPays(t.pays, pays);
  std::fprintf(out, "Return over all ");
  PrintGrouped(out, t.deals);
  std::fprintf(out, " deals (");
  PrintGrouped(out, t.classes);
  std::fprintf(out,
               " kinds alike but for the names of\n"
               "the suits), with the best hold of every deal and with the hint card as it\n"
               "is written. Pays %s: the royal flush at five coins, the\n"
               "others a coin. Every coin pays alike, so all of it is the same at every bet.\n\n",
               pays);
}

// Each final hand's probability and its share of the return.
void PrintFinalHands(std::FILE* out, const ReturnTable& t) {
  std::fprintf(out, "%-16s %8s   %-24s %s\n", "", "Pays", "   Best play", "   Hint card");
  std::fprintf(out, "%-16s %8s   %12s %11s %12s %11s\n", "Final hand", "a coin", "probability",
               "return", "probability", "return");
  double optimalTotal = 0, hintTotal = 0;
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
    char pay[PayTextSize];
    FormatPerCoin(t.pays, rank, pay);
    const double perCoin = PerCoin(t.pays, rank);
    // The return column is probability times pay: a hand paying 800 a coin with probability
    // 0.000025 shows 2.0000 %.
    std::fprintf(out, "%-16s %8s   %12.8f %9.4f %% %12.8f %9.4f %%\n", RankNames[rank], pay,
                 t.optimalHands[rank], 100 * t.optimalHands[rank] * perCoin, t.hintHands[rank],
                 100 * t.hintHands[rank] * perCoin);
    optimalTotal += t.optimalHands[rank];
    hintTotal += t.hintHands[rank];
  }
  // The probabilities are summed from the rows, but the returns come from the table, so the
  // rounded rows may differ from them in the last digit.
  std::fprintf(out, "%-16s %8s   %12.8f %9.4f %% %12.8f %9.4f %%\n\n", "All hands", "",
               optimalTotal, 100 * t.optimalReturn, hintTotal, 100 * t.hintReturn);
  std::fprintf(out, "Return with the best play:  %10.6f %%, variance %.6f a coin squared\n",
               100 * t.optimalReturn, t.optimalVariance);
  std::fprintf(out, "Return with the hint card:  %10.6f %%, %.6f %% less\n", 100 * t.hintReturn,
               100 * (t.optimalReturn - t.hintReturn));
}

const char* RowText(int row) {
  // NotOnTheCard is not an index into HintCardRows, so it has to be caught first.
  return row == NotOnTheCard ? NotOnTheCardText : HintCardRows[row][0];
}

void PrintLoss(std::FILE* out, const HintLoss& loss, int64_t deals) {
  std::fprintf(out, "%9.4f %%  %8.4f %%   %-44s %s\n", 100 * loss.cost,
               100.0 * static_cast<double>(loss.deals) / static_cast<double>(deals),
               RowText(loss.hintRow), RowText(loss.bestRow));
  char hand[HoldTextSize], hint[HoldTextSize], best[HoldTextSize];
  // HoldCount - 1 has the bits of all five places set, so this writes the whole deal.
  FormatHold(loss.example, HoldCount - 1, HoldKeptOnly, hand);
  FormatHold(loss.example, loss.exampleHint, HoldKeptOnly, hint);
  FormatHold(loss.example, loss.exampleBest, HoldKeptOnly, best);
  std::fprintf(out, "%26s%s: the card keeps %s, the best %s (%.4f a coin)\n", "worst: ", hand,
               hint, best, loss.exampleCost);
}

}  // namespace

void PrintReturnTable(std::FILE* out, const ReturnTable& table, int losses) {
  PrintIntroduction(out, table);
  PrintFinalHands(out, table);
  if (losses <= 0) return;
  // Entries from lossCount on hold no group. The others are sorted by cost, so a smaller number
  // keeps the largest.
  if (losses > table.lossCount) losses = table.lossCount;
  std::fprintf(out,
               "\nWhere the hint card loses most: the return it costs, how often it happens,\n"
               "the card's row, the row of the best hold instead, and the deal of the kind\n"
               "that loses most (credits a coin bet).\n\n");
  std::fprintf(out, "%11s  %10s   %-44s %s\n", "Cost", "Deals", "The card's row", "The best hold");
  for (int i = 0; i < losses; ++i) PrintLoss(out, table.losses[i], table.deals);
}
