/*
 * Holds the pay table in credits for a five-coin bet, and reads, compares and prints it. PayFields
 * fixes the order of the hands for both ReadPays and FormatPays. The royal flush is read and
 * printed as its pay at five coins, the other hands as their pay for one coin, which is scaled by
 * MaxCoins on the way in.
 */
#include "advisor/pays.h"

#include <cstdio>
#include <cstring>

namespace {

// The order --pays lists the hands in, with their names for a message.
struct PayField {
  HandRank rank;
  const char* name;
};

constexpr PayField PayFields[] = {
    {RoyalFlush, "the royal flush"}, {StraightFlush, "the straight flush"},
    {FourOfAKind, "four of a kind"}, {FullHouse, "the full house"},
    {Flush, "the flush"},            {Straight, "the straight"},
    {ThreeOfAKind, "three of a kind"}, {TwoPairs, "two pairs"},
    {JacksOrBetter, "jacks or better"},
};
constexpr int PayFieldCount = static_cast<int>(sizeof PayFields / sizeof PayFields[0]);
// Each rank but the losing hand has a field.
static_assert(PayFieldCount == HandRankCount - 1);

// A whole number from 0 to max, written with digits only, or -1.
long ReadWhole(const char* text, int length, long max) {
  // Nine digits reach at most 999,999,999, which fits even a 32-bit long. An empty field, as
  // between two commas, has length 0 and is refused too.
  if (length < 1 || length > 9) return -1;
  long value = 0;
  for (int i = 0; i < length; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value <= max ? value : -1;
}

}  // namespace

Pays GamePays() {
  Pays pays;
  for (int rank = 0; rank < HandRankCount; ++rank) pays.fiveCoins[rank] = PayPerCoin[rank] * MaxCoins;
  return pays;
}

bool IsGamePays(const Pays& pays) {
  const Pays game = GamePays();
  // The elements are plain integers without padding, so comparing bytes compares values.
  return std::memcmp(game.fiveCoins, pays.fiveCoins, sizeof game.fiveCoins) == 0;
}

// Returns 0 on success, or 1 with a message in problem. The caller's pays are written only after
// all nine fields have passed, so a failure leaves them as they were.
int ReadPays(const char* text, Pays* pays, char problem[PaysProblemSize]) {
  int count = 1;
  for (const char* p = text; *p; ++p) count += *p == ',';
  if (count != PayFieldCount) {
    std::snprintf(problem, PaysProblemSize,
                  "--pays takes nine numbers, R,SF,4K,FH,FL,ST,3K,2P,JB, not %d", count);
    return 1;
  }
  // Zeroed because no field names the losing hand, whose pay must be 0.
  Pays read = {};
  const char* start = text;
  for (const PayField& field : PayFields) {
    const char* end = std::strchr(start, ',');
    const int length = static_cast<int>(end ? end - start : static_cast<long>(std::strlen(start)));
    const bool royal = field.rank == RoyalFlush;
    const long max = royal ? MaxRoyalAtFiveCoins : MaxPayPerCoin;
    const long value = ReadWhole(start, length, max);
    if (value < 0) {
      // The field is not terminated at its comma, so the precision ends it, and it shows at most
      // 12 characters.
      std::snprintf(problem, PaysProblemSize,
                    "--pays: %s is \"%.*s\", not a whole number from 0 to %ld%s", field.name,
                    length > 12 ? 12 : length, start, max, royal ? " (its pay at five coins)" : "");
      return 1;
    }
    // A full house given as 9 is stored as 45; a royal flush given as 4000 stays 4000.
    read.fiveCoins[field.rank] = static_cast<int32_t>(royal ? value : value * MaxCoins);
    start = end ? end + 1 : start + length;
  }
  *pays = read;
  return 0;
}

double PerCoin(const Pays& pays, int rank) {
  return static_cast<double>(pays.fiveCoins[rank]) / MaxCoins;
}

void FormatPerCoin(const Pays& pays, int rank, char text[PayTextSize]) {
  const int32_t five = pays.fiveCoins[rank];
  // Six credits at five coins are 6 / 5 = 1 with 1 left over, and twice the remainder gives the
  // decimal: 1.2.
  if (five % MaxCoins == 0) {
    std::snprintf(text, PayTextSize, "%d", static_cast<int>(five / MaxCoins));
  } else {
    // A fifth has one decimal: n/5 = (2n)/10.
    std::snprintf(text, PayTextSize, "%d.%d", static_cast<int>(five / MaxCoins),
                  static_cast<int>(2 * (five % MaxCoins)));
  }
}

void FormatPays(const Pays& pays, char text[PaysTextSize]) {
  int used = 0;
  for (const PayField& field : PayFields) {
    char one[PayTextSize];
    if (field.rank == RoyalFlush) {
      std::snprintf(one, sizeof one, "%d", static_cast<int>(pays.fiveCoins[RoyalFlush]));
    } else {
      FormatPerCoin(pays, field.rank, one);
    }
    // While used is still 0 this is the first field, which gets no comma before it.
    used += std::snprintf(text + used, static_cast<size_t>(PaysTextSize - used), "%s%s",
                          used ? "," : "", one);
  }
}
