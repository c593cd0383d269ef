#include "advisor/hand_advice.h"

#include "advisor/card_text.h"
#include "advisor/hold_values.h"

namespace {

// Final hands from the royal flush down, as the pay table lists them.
constexpr const char* RankHeadings[HandRankCount] = {
    "Losing", "Jacks+",  "TwoPairs", "Three",    "Straight",
    "Flush",  "FullHse", "Four",     "StrFlush", "Royal",
};

// "AS KS QS JS --": the cards kept in their places, "--" for a discard.
void PrintHold(std::FILE* out, const CardCode cards[CardPlaceCount], int mask) {
  for (int place = 0; place < CardPlaceCount; ++place) {
    char text[3];
    FormatCard(cards[place], text);
    std::fprintf(out, "%s%s", place ? " " : "", (mask & (1 << place)) ? text : "--");
  }
}

double ValueOf(const HandAdvice& advice, int mask) {
  return HoldValue(advice.payouts[mask], HeldCards(mask), advice.coins);
}

int PlaceInOrder(const HandAdvice& advice, int mask) {
  for (int i = 0; i < HoldCount; ++i) {
    if (advice.order[i] == mask) return i + 1;
  }
  return 0;
}

void PrintTable(std::FILE* out, const HandAdvice& advice) {
  std::fprintf(out, "  #    Hold            Value    ");
  for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
    std::fprintf(out, " %10s", RankHeadings[rank]);
  }
  std::fprintf(out, "\n");
  const int best = advice.order[0];
  for (int i = 0; i < HoldCount; ++i) {
    const int mask = advice.order[i];
    std::fprintf(out, " %2d %c%c ", i + 1, mask == best ? '*' : ' ',
                 mask == advice.hint.mask ? 'h' : ' ');
    PrintHold(out, advice.cards, mask);
    std::fprintf(out, " %12.6f", ValueOf(advice, mask));
    const double draws = DrawCount(HeldCards(mask));
    for (int rank = RoyalFlush; rank >= LosingHand; --rank) {
      std::fprintf(out, " %10.8f", advice.counts.hands[mask][rank] / draws);
    }
    std::fprintf(out, "\n");
  }
}

// One line for a hold the player might take: its value, and what it gives
// up against the best.
void PrintChoice(std::FILE* out, const HandAdvice& advice, int mask) {
  PrintHold(out, advice.cards, mask);
  const int best = advice.order[0];
  std::fprintf(out, "  %.6f", ValueOf(advice, mask));
  if (HoldsPayAlike(mask, advice.payouts[mask], best, advice.payouts[best])) {
    std::fprintf(out, ", as good as the best hold\n");
  } else {
    std::fprintf(out, ", %.6f less than the best hold (hold %d of %d)\n",
                 ValueOf(advice, best) - ValueOf(advice, mask), PlaceInOrder(advice, mask),
                 HoldCount);
  }
}

}  // namespace

void AdviseHand(const CardCode cards[CardPlaceCount], int coins, HandAdvice* advice) {
  for (int place = 0; place < CardPlaceCount; ++place) advice->cards[place] = cards[place];
  advice->coins = coins;
  CountHolds(cards, &advice->counts);
  HoldPayouts(advice->counts, coins, advice->payouts);
  RankHolds(advice->payouts, advice->order);
  advice->hint = ChooseHintHold(cards);
  advice->savedHold = -1;
}

void PrintHandAdvice(std::FILE* out, const HandAdvice& advice) {
  std::fprintf(out, "Hand ");
  PrintHold(out, advice.cards, HoldCount - 1);
  std::fprintf(out, ", %d coin%s bet\n\n", advice.coins, advice.coins == 1 ? "" : "s");
  std::fprintf(out,
               "Every hold, best first: the credits it returns per credit bet and the\n"
               "probability of each final hand (* the best hold, h the hint card's).\n\n");
  PrintTable(out, advice);
  const int best = advice.order[0];
  std::fprintf(out, "\nBest hold:  ");
  PrintHold(out, advice.cards, best);
  std::fprintf(out, "  %.6f (%s)\n", ValueOf(advice, best),
               HoldPatternName(HoldPatternOf(advice.cards, best)));
  std::fprintf(out, "Hint card:  row %d, \"%s\" (%s): ", advice.hint.row + 1,
               HintCardRows[advice.hint.row][0], HintCardRows[advice.hint.row][1]);
  PrintChoice(out, advice, advice.hint.mask);
  if (advice.savedHold >= 0) {
    std::fprintf(out, "Held in the saved game:  ");
    PrintChoice(out, advice, advice.savedHold);
  }
}
