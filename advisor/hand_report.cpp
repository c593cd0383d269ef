/*
 * Lays out one hand's advice as text in columns. PrintHandAdvice writes a header and a summary,
 * then either the next best holds or the full table with the odds of each final hand. Holds are
 * bit masks of the places kept, read through advice.order, best first. Nothing is ranked here, so
 * the order, the counts and the hint hold must be filled in before the call.
 */
#include "advisor/hand_report.h"

#include "advisor/card_text.h"
#include "advisor/hold_values.h"

namespace {

constexpr int NextBestListed = 10;

// Final hands from the royal flush down, as the pay table lists them.
constexpr const char* RankHeadings[HandRankCount] = {
    "Losing", "Jacks+",  "TwoPairs", "Three",    "Straight",
    "Flush",  "FullHse", "Four",     "StrFlush", "Royal",
};

void PrintHeader(std::FILE* out, const HandAdvice& advice) {
  char hand[HoldTextSize];
  // HoldCount - 1 is 31, all five place bits set, so the whole hand is shown.
  FormatHold(advice.cards, HoldCount - 1, HoldInPlaces, hand);
  std::fprintf(out, "Hand %s, %d coin%s bet", hand, advice.coins, advice.coins == 1 ? "" : "s");
  if (!IsGamePays(advice.pays)) {
    char pays[PaysTextSize];
    FormatPays(advice.pays, pays);
    std::fprintf(out, ", pays %s", pays);
  }
  // The widths follow PrintValues: 28 covers its label and hold, 14 each, and 12 covers the
  // ten-wide percentage with the space and percent sign after it.
  std::fprintf(out, "\n\n%-28s %11s %11s %12s\n", "", "Credits", "A coin", "Paying hand");
}

// "Best hold     TH 9H 8H 7C --    3.404255   0.680851      17.02 %"
void PrintValues(std::FILE* out, const HandAdvice& advice, const char* label, int mask) {
  char hold[HoldTextSize];
  FormatHold(advice.cards, mask, HoldInPlaces, hold);
  // In the sample line above, 5 coins times 0.680851 give 3.404255, and 8 paying draws out of 47
  // give 17.02 %.
  const double perCoin = ValuePerCoin(advice, mask);
  // The line is left open so that PrintNextBest can add its mark; each caller ends it.
  std::fprintf(out, "%-14s%-14s %11.6f %11.6f %10.2f %%", label, hold, advice.coins * perCoin,
               perCoin, 100 * PayingChance(advice, mask));
}

void PrintRow(std::FILE* out, int row) {
  if (row == NotOnTheCard) {
    std::fprintf(out, "%14s%s\n", "", NotOnTheCardText);
  } else {
    std::fprintf(out, "%14srow %d, \"%s\" (%s)\n", "", row + 1, HintCardRows[row][0],
                 HintCardRows[row][1]);
  }
}

// What a hold other than the best gives up against it.
void PrintCost(std::FILE* out, const HandAdvice& advice, int mask) {
  const int best = advice.order[0];
  // Another hold can tie with the best, so the tie has its own test and is not printed as a cost
  // of zero.
  if (mask == best) {
    std::fprintf(out, "%14sthe best hold\n", "");
  } else if (PaysLikeBest(advice, mask)) {
    std::fprintf(out, "%14sas good as the best hold\n", "");
  } else {
    const double cost = ValuePerCoin(advice, best) - ValuePerCoin(advice, mask);
    std::fprintf(out, "%14scosts %.6f credits against the best, %.6f a coin (hold %d of %d)\n", "",
                 advice.coins * cost, cost, PlaceInOrder(advice, mask), HoldCount);
  }
}

void PrintSummary(std::FILE* out, const HandAdvice& advice) {
  const int best = advice.order[0];
  PrintValues(out, advice, "Best hold", best);
  std::fprintf(out, "\n");
  PrintRow(out, CardRowOfHold(advice.cards, best));
  PrintValues(out, advice, "Hint card", advice.hint.mask);
  std::fprintf(out, "\n");
  PrintRow(out, advice.hint.row);
  PrintCost(out, advice, advice.hint.mask);
  // A negative savedHold means there is none to show; 0 is a real hold, the one that keeps no
  // card.
  if (advice.savedHold >= 0) {
    PrintValues(out, advice, "Held in game", advice.savedHold);
    std::fprintf(out, "\n");
    PrintCost(out, advice, advice.savedHold);
  }
}

void PrintNextBest(std::FILE* out, const HandAdvice& advice) {
  std::fprintf(out, "\nNext best holds\n");
  // Entry 0 is the best hold, already in the summary, so the places printed run from 2 to 11.
  for (int i = 1; i <= NextBestListed; ++i) {
    const int mask = advice.order[i];
    char place[8];
    std::snprintf(place, sizeof place, "%4d", i + 1);
    PrintValues(out, advice, place, mask);
    std::fprintf(out, "%s\n", mask == advice.hint.mask ? "   the hint card's" : "");
  }
}

void PrintEveryHold(std::FILE* out, const HandAdvice& advice) {
  std::fprintf(out,
               "\nEvery hold, best first, with the probability of each final hand\n"
               "(* the best hold, h the hint card's):\n\n"
               "  #    Hold               Credits      A coin");
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
    std::fprintf(out, " %10s", RankHeadings[rank]);
  }
  std::fprintf(out, "\n");
  for (int i = 0; i < HoldCount; ++i) {
    const int mask = advice.order[i];
    char hold[HoldTextSize];
    FormatHold(advice.cards, mask, HoldInPlaces, hold);
    const double perCoin = ValuePerCoin(advice, mask);
    std::fprintf(out, " %2d %c%c %s %11.6f %11.6f", i + 1, i == 0 ? '*' : ' ',
                 mask == advice.hint.mask ? 'h' : ' ', hold, advice.coins * perCoin, perCoin);
    // Kept as a double so that the division below does not drop the fraction.
    const double draws = DrawCount(HeldCards(mask));
    for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
      std::fprintf(out, " %10.8f", advice.counts.hands[mask][rank] / draws);
    }
    std::fprintf(out, "\n");
  }
}

}  // namespace

void PrintHandAdvice(std::FILE* out, const HandAdvice& advice, bool everyHold) {
  PrintHeader(out, advice);
  PrintSummary(out, advice);
  if (everyHold) {
    PrintEveryHold(out, advice);
  } else {
    PrintNextBest(out, advice);
  }
}
