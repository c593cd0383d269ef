#include "advisor/draw_counts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

#include "advisor/hand_class.h"
#include "advisor/hold_values.h"
#include "engine/hand_evaluator.h"

namespace {

constexpr int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Where each size of multiset starts in the table: C(12 + size, size)
// multisets of each size, counted as if a face could come five times.
constexpr int LevelStart[CardPlaceCount + 2] = {0, 1, 14, 105, 560, 2380, FaceTableSize};
static_assert(LevelStart[5] - LevelStart[4] == Choose(16, 4));
static_assert(LevelStart[6] - LevelStart[5] == Choose(17, 5));

constexpr int FacesPerDeck = 4;

template <typename Term>
constexpr std::array<int32_t, CardPlaceCount + 1> BySize(Term term) {
  std::array<int32_t, CardPlaceCount + 1> values{};
  for (int n = 0; n <= CardPlaceCount; ++n) values[n] = static_cast<int32_t>(term(n));
  return values;
}

// The draws from the 47 cards left for a hold of n cards.
constexpr auto DrawsOfHold =
    BySize([](int n) { return Choose(DeckSize - CardPlaceCount, CardPlaceCount - n); });

static_assert([] {
  for (int n = 0; n <= CardPlaceCount; ++n) {
    if (CommonDraws % DrawsOfHold[n] != 0) return false;
  }
  return std::lcm(std::lcm(std::lcm(DrawsOfHold[0], DrawsOfHold[1]), DrawsOfHold[2]),
                  std::lcm(std::lcm(DrawsOfHold[3], DrawsOfHold[4]), DrawsOfHold[5])) ==
         CommonDraws;
}());

// The hands of one suit that hold n given cards of that suit.
constexpr auto FlushesHolding =
    BySize([](int n) { return Choose(FaceCount - n, CardPlaceCount - n); });

// MultisetTerm[i][f] = C(f + i, i + 1): the share of the i-th smallest face
// f in a multiset's combinatorial index.
constexpr auto MultisetTerm = [] {
  std::array<std::array<int32_t, FaceCount>, CardPlaceCount> terms{};
  for (int i = 0; i < CardPlaceCount; ++i) {
    for (int f = 0; f < FaceCount; ++f) terms[i][f] = static_cast<int32_t>(Choose(f + i, i + 1));
  }
  return terms;
}();

// faces ascending; each face may repeat.
int FaceTableIndex(const int* faces, int size) {
  int index = LevelStart[size];
  for (int i = 0; i < size; ++i) index += MultisetTerm[i][faces[i]];
  return index;
}

// Calls visit(faces) for every ascending multiset of `size` faces with no
// face more than four times.
template <typename Visit>
void ForEachFaceMultiset(int size, int* faces, int filled, Visit&& visit) {
  if (filled == size) {
    visit(static_cast<const int*>(faces));
    return;
  }
  for (int face = filled ? faces[filled - 1] : 0; face < FaceCount; ++face) {
    if (filled >= FacesPerDeck && faces[filled - FacesPerDeck] == face) continue;
    faces[filled] = face;
    ForEachFaceMultiset(size, faces, filled + 1, visit);
  }
}

// The rank five faces (ascending) make when their suits are not all one:
// a repeated face takes the next suit, and five different faces put the
// first card in a suit of its own.
HandRank RankOfUnsuitedFaces(const int* five) {
  CardCode cards[CardPlaceCount];
  for (int i = 0; i < CardPlaceCount; ++i) {
    int suit = 0;
    while (suit < i && five[i - suit - 1] == five[i]) ++suit;
    cards[i] = suit * FaceCount + five[i];
  }
  if (std::adjacent_find(five, five + CardPlaceCount) == five + CardPlaceCount) {
    cards[0] += FaceCount;
  }
  return ClassifyHand(cards).rank;
}

// A hand of five faces counts once under its own rank.
void FillFiveFaces(FaceTable* table) {
  int faces[CardPlaceCount];
  ForEachFaceMultiset(CardPlaceCount, faces, 0, [table](const int* five) {
    table->hands[FaceTableIndex(five, CardPlaceCount)][RankOfUnsuitedFaces(five)] = 1;
  });
}

// Each hand that holds the cards S is counted once for each of its other
// 5 - |S| cards x, under S + x; a face f has 4 - (times in S) such cards.
void FillFromLarger(FaceTable* table, int size) {
  int faces[CardPlaceCount];
  ForEachFaceMultiset(size, faces, 0, [table, size](const int* part) {
    int32_t* sum = table->hands[FaceTableIndex(part, size)];
    int counts[FaceCount] = {};
    for (int i = 0; i < size; ++i) ++counts[part[i]];
    for (int face = 0; face < FaceCount; ++face) {
      if (counts[face] == FacesPerDeck) continue;
      int larger[CardPlaceCount];
      int n = 0, i = 0;
      while (i < size && part[i] <= face) larger[n++] = part[i++];
      larger[n++] = face;
      while (i < size) larger[n++] = part[i++];
      const int32_t* more = table->hands[FaceTableIndex(larger, size + 1)];
      for (int rank = 0; rank < HandRankCount; ++rank) {
        sum[rank] += (FacesPerDeck - counts[face]) * more[rank];
      }
    }
    for (int rank = 0; rank < HandRankCount; ++rank) sum[rank] /= CardPlaceCount - size;
  });
}

FaceTable ProgramFaceTable;

const FaceTable& ReadyFaceTable() {
  static const bool filled = (FillFaceTable(&ProgramFaceTable), true);
  (void)filled;
  return ProgramFaceTable;
}

// Turns N(S) for every subset S of the hand into the counts of every hold:
// after it, value[H] is the sum over T outside H of (-1)^|T| N(H + T).
template <typename Row, typename Subtract>
void SubtractSupersets(Row* rows, Subtract&& subtract) {
  for (int bit = 1; bit < HoldCount; bit <<= 1) {
    for (int mask = 0; mask < HoldCount; ++mask) {
      if (!(mask & bit)) subtract(rows[mask], rows[mask | bit]);
    }
  }
}

}  // namespace

int32_t DrawCount(int held) { return DrawsOfHold[held]; }

void FillFaceTable(FaceTable* table) {
  std::memset(table, 0, sizeof *table);
  FillFiveFaces(table);
  for (int size = CardPlaceCount - 1; size >= 0; --size) FillFromLarger(table, size);
}

void CountHoldsByFaces(const CardCode cards[CardPlaceCount], HoldCounts* counts) {
  const FaceTable& table = ReadyFaceTable();
  for (int mask = 0; mask < HoldCount; ++mask) {
    int faces[CardPlaceCount];
    int size = 0;
    for (int place = 0; place < CardPlaceCount; ++place) {
      if (!(mask & (1 << place))) continue;
      int i = size++;
      for (; i > 0 && faces[i - 1] > FaceOf(cards[place]); --i) faces[i] = faces[i - 1];
      faces[i] = FaceOf(cards[place]);
    }
    std::memcpy(counts->hands[mask], table.hands[FaceTableIndex(faces, size)],
                sizeof counts->hands[mask]);
  }
  SubtractSupersets(counts->hands, [](int32_t* row, const int32_t* superset) {
    for (int rank = 0; rank < HandRankCount; ++rank) row[rank] -= superset[rank];
  });
}

// The hands of one suit that contain S: C(13 - |S|, 5 - |S|) when the cards
// of S share a suit (all four suits for the empty set), of which one per run
// of five faces holding S's faces is a straight flush.
void AddFlushes(const CardCode cards[CardPlaceCount], HoldCounts* counts) {
  struct Flushes {
    int32_t all, straight, royal;
  };
  Flushes flushes[HoldCount] = {};
  flushes[0] = {SuitCount * FlushesHolding[0], SuitCount * (StraightRunCount - 1), SuitCount};
  // Each set is the one without its lowest place plus that place's card.
  int faceMasks[HoldCount] = {}, suits[HoldCount] = {};
  for (int mask = 1; mask < HoldCount; ++mask) {
    const int rest = mask & (mask - 1);
    const CardCode card = cards[std::countr_zero(static_cast<unsigned>(mask))];
    suits[mask] = rest == 0 || suits[rest] == SuitOf(card) ? SuitOf(card) : -1;
    faceMasks[mask] = faceMasks[rest] | 1 << FaceOf(card);
    if (suits[mask] < 0) continue;
    const int size = HeldCards(mask);
    const FaceSetRuns& runs = RunsOfFaces[faceMasks[mask]];
    flushes[mask] = {FlushesHolding[size], runs.lowerRuns, runs.royal};
  }
  SubtractSupersets(flushes, [](Flushes& row, const Flushes& superset) {
    row.all -= superset.all;
    row.straight -= superset.straight;
    row.royal -= superset.royal;
  });
  // Without suits these hands were counted as straights or losing hands.
  for (int mask = 0; mask < HoldCount; ++mask) {
    const Flushes& f = flushes[mask];
    int32_t* hands = counts->hands[mask];
    const int32_t plain = f.all - f.straight - f.royal;
    hands[LosingHand] -= plain;
    hands[Flush] += plain;
    hands[Straight] -= f.straight + f.royal;
    hands[StraightFlush] += f.straight;
    hands[RoyalFlush] += f.royal;
  }
}

void CountHolds(const CardCode cards[CardPlaceCount], HoldCounts* counts) {
  CountHoldsByFaces(cards, counts);
  AddFlushes(cards, counts);
}
