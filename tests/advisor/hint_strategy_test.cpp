#include "advisor/hint_strategy.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "advisor/deal_classes.h"
#include "tests/advisor/test_hands.h"

namespace {

struct HintCase {
  const char* hand;
  int row;           // 1-based, as the card counts its rows
  const char* kept;  // the cards the card keeps
};

const HintCase Cases[] = {
    {"AS KS QS JS TS", 1, "AS KS QS JS TS"},
    {"AH TD JD QD KD", 1, "AH TD JD QD KD"},  // a straight stands, four to a royal or not
    {"AS KS QS JS 9H", 2, "AS KS QS JS"},
    {"7C 7D 7H 2S KD", 3, "7C 7D 7H"},
    {"5H 6H 7H 8H KD", 4, "5H 6H 7H 8H"},
    {"AH 2H 3H 4H KD", 4, "AH 2H 3H 4H"},  // no gap: open, though only a five fills it
    {"KH KS 4D 4C 9S", 5, "KH KS 4D 4C"},
    {"5H 6H 8H 9H KD", 6, "5H 6H 8H 9H"},
    {"JH JD 4S 7C 9H", 7, "JH JD"},
    {"QH KH AH 5C 5D", 8, "QH KH AH"},
    {"2S 6S 9S JS KD", 9, "2S 6S 9S JS"},
    {"9H JD QS KC 3D", 10, "9H JD QS KC"},
    {"9H JD QS KC AD", 10, "9H JD QS KC"},  // exactly three high cards comes first
    {"5H 5D 9S 2C KH", 11, "5H 5D"},
    {"JH QD KS AC 3D", 12, "JH QD KS AC"},
    {"5S 6S 7S KD 2C", 13, "5S 6S 7S"},
    {"JH QD KS 3C 7H", 14, "JH QD KS"},
    {"JH QD 3S 7C 9D", 15, "JH QD"},
    {"TH JH 3S 7C 2D", 16, "TH JH"},
    {"4H 6H 8H KD 2C", 17, "4H 6H 8H"},
    {"2H 7D 9C 4S KH", 19, "KH"},
    {"2H 7D 9C 4S 3C", 20, ""},
};

TEST(HintStrategy, PlaysEachRowAsWritten) {
  for (const HintCase& c : Cases) {
    const Hand hand = HandOf(c.hand);
    const HintHold hint = ChooseHintHold(hand.data());
    EXPECT_EQ(hint.row + 1, c.row) << c.hand;
    EXPECT_EQ(hint.mask, MaskOf(hand, c.kept)) << c.hand;
    EXPECT_TRUE(HoldFitsHintRow(hand.data(), hint.mask, hint.row)) << c.hand;
  }
}

// Cards to draw by the advice: "Stand" is none, "Draw N" is N.
int DrawsAdvised(int row) {
  const char* advice = HintCardRows[row][1];
  return std::strcmp(advice, "Stand") == 0 ? 0 : std::atoi(advice + std::strlen("Draw "));
}

int HighCards(const CardCode cards[CardPlaceCount], int mask) {
  int high = 0;
  for (int place = 0; place < CardPlaceCount; ++place) {
    const int face = cards[place] % 13;
    high += (mask & (1 << place)) && (face == 0 || face >= 10);
  }
  return high;
}

// The faces a hold keeps, as counts of each face.
std::array<int, 13> Faces(const CardCode cards[CardPlaceCount], int mask) {
  std::array<int, 13> faces{};
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (mask & (1 << place)) ++faces[cards[place] % 13];
  }
  return faces;
}

// One deal of every class: the row chosen is the first row any hold fits,
// its hold fits it and draws what the card says, and among the holds that
// fit it none has more high cards.
TEST(HintStrategy, OnEveryDealTheFirstRowThatFitsDecides) {
  int64_t dealsByRow[HintCardRowCount] = {};
  int64_t wrong = 0;
  for (int multiset = 0; multiset < FaceMultisetCount; ++multiset) {
    int faces[CardPlaceCount];
    FaceMultisetAt(multiset, faces);
    const SuitPattern* patterns;
    const int count = SuitPatternsOf(faces, &patterns);
    for (int p = 0; p < count; ++p) {
      CardCode cards[CardPlaceCount];
      for (int i = 0; i < CardPlaceCount; ++i) cards[i] = patterns[p].suits[i] * 13 + faces[i];
      const HintHold hint = ChooseHintHold(cards);
      // The row that names the card's hold is the row it keeps it by.
      bool right = HoldFitsHintRow(cards, hint.mask, hint.row) &&
                   CardRowOfHold(cards, hint.mask) == hint.row &&
                   CardPlaceCount - std::popcount(static_cast<unsigned>(hint.mask)) ==
                       DrawsAdvised(hint.row);
      for (int mask = 0; mask < 32 && right; ++mask) {
        for (int row = 0; row < hint.row && right; ++row) {
          right = !HoldFitsHintRow(cards, mask, row);
        }
        // Of the holds of its row with as many high cards, none has other
        // faces: which of them the card keeps never matters.
        const bool rival = HoldFitsHintRow(cards, mask, hint.row);
        right = right && (!rival || HighCards(cards, mask) < HighCards(cards, hint.mask) ||
                          (HighCards(cards, mask) == HighCards(cards, hint.mask) &&
                           Faces(cards, mask) == Faces(cards, hint.mask)));
      }
      if (!right && wrong++ == 0) {
        ADD_FAILURE() << "first wrong deal: " << cards[0] << " " << cards[1] << " " << cards[2]
                      << " " << cards[3] << " " << cards[4];
      }
      dealsByRow[hint.row] += patterns[p].deals;
    }
  }
  EXPECT_EQ(wrong, 0);
  int64_t deals = 0;
  for (int row = 0; row < HintCardRowCount; ++row) deals += dealsByRow[row];
  EXPECT_EQ(deals, 2598960);
  // Three high cards of a four-card straight are always "w/3 high cards",
  // so the row for the inside ones further down never decides.
  EXPECT_EQ(dealsByRow[17], 0);
  for (int row = 0; row < HintCardRowCount; ++row) {
    if (row != 17) {
      EXPECT_GT(dealsByRow[row], 0) << HintCardRows[row][0];
    }
  }
}

struct NamedHold {
  const char* hand;
  const char* kept;
  int row;  // 1-based; 0: no row names it
};

// A hold is named by the first row, in the card's order, whose hand it is:
// the row the card would keep it by.
const NamedHold Named[] = {
    {"AS KS QS JS TS", "AS KS QS JS TS", 1},  // a pat royal is a pat hand
    {"JH QH 3S 7C 9D", "JH QH", 15},          // two high cards come before two to a royal
    {"JH QD 3S 7C 9D", "JH QD", 15},
    {"TH JH 3S 7C 9D", "TH JH", 16},
    {"6H 7H 8H 9H 9S", "6H 7H 8H 9H", 4},
    {"9C JD QS KH 3D", "9C JD QS KH", 10},  // the row that decides, not the inside one
    {"5H 6D 7S 8C KH", "5H 6D 7S 8C", 0},   // open-ended, fewer than three high cards
    {"8D TD JC QS 3H", "8D TD JC QS", 0},
    {"AH 2D 3S 4C 9H", "AH 2D 3S 4C", 0},
    {"8D JD QC KS 3H", "8D JD QC KS", 0},  // no run of five holds them
    {"8D JD QC KS 3H", "8D 3H", 0},
    {"2H 7D 9C 4S 3C", "", 20},
};

TEST(HintStrategy, NamesAHoldByTheFirstRowOfTheCardItFits) {
  for (const NamedHold& n : Named) {
    const Hand hand = HandOf(n.hand);
    const int row = CardRowOfHold(hand.data(), MaskOf(hand, n.kept));
    EXPECT_EQ(row, n.row ? n.row - 1 : NotOnTheCard) << n.hand << ": " << n.kept;
  }
}

}  // namespace
