/*
 * Checks the table of deal classes by counting the same deals a second way. For each multiset of
 * faces, the suit patterns are expanded by trying all 24 renamings of the suits, and their deals
 * are added up and compared with a product of binomials. The totals must then meet the number of
 * five-card hands, so a pattern left out, repeated or miscounted upsets one of the sums.
 */
#include "advisor/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

// The deals a renaming of the suits makes of one, found the long way: each
// as its suit list with equal faces' suits sorted, written in base 4.
std::set<int> Renamings(const int faces[CardPlaceCount], const int8_t suits[CardPlaceCount]) {
  std::array<int, 4> renaming = {0, 1, 2, 3};
  std::set<int> deals;
  do {
    std::array<std::pair<int, int>, CardPlaceCount> cards;
    for (int i = 0; i < CardPlaceCount; ++i) cards[i] = {faces[i], renaming[suits[i]]};
    std::sort(cards.begin(), cards.end());
    int key = 0;
    // Suits 0 0 1 1 1 give the key 21. Renamings that merely swap the suits of a pair sort to the
    // same key, so the set counts that deal once.
    for (int i = 0; i < CardPlaceCount; ++i) key = key * 4 + cards[i].second;
    deals.insert(key);
  } while (std::next_permutation(renaming.begin(), renaming.end()));
  return deals;
}

int64_t DealsWithFaces(const int faces[CardPlaceCount]) {
  int64_t deals = 1;
  for (int i = 0; i < CardPlaceCount;) {
    int same = 1;
    while (i + same < CardPlaceCount && faces[i + same] == faces[i]) ++same;
    // C(4, same) ways to pick the suits of equal faces: three twos and two sevens make 4 * 6 = 24
    // deals. The faces must come sorted, or one face in two stretches would count as two.
    const int choose[5] = {1, 4, 6, 4, 1};
    deals *= choose[same];
    i += same;
  }
  return deals;
}

TEST(DealClasses, CoverEveryDealOnceInClassesThatDiffer) {
  int64_t deals = 0;
  int classes = 0;
  std::set<std::array<int, CardPlaceCount>> multisets;
  for (int index = 0; index < FaceMultisetCount; ++index) {
    int faces[CardPlaceCount];
    FaceMultisetAt(index, faces);
    ASSERT_TRUE(std::is_sorted(faces, faces + CardPlaceCount));
    ASSERT_NE(faces[0], faces[4]);
    multisets.insert({faces[0], faces[1], faces[2], faces[3], faces[4]});
    const SuitPattern* patterns;
    const int count = SuitPatternsOf(faces, &patterns);
    std::set<int> seen;
    int64_t dealsHere = 0;
    for (int p = 0; p < count; ++p) {
      for (int i = 0; i + 1 < CardPlaceCount; ++i) {
        if (faces[i] == faces[i + 1]) {
          // Equal suits here would put the same card in the hand twice.
          ASSERT_LT(patterns[p].suits[i], patterns[p].suits[i + 1]);
        }
      }
      const auto renamings = Renamings(faces, patterns[p].suits);
      EXPECT_EQ(static_cast<int>(renamings.size()), patterns[p].deals) << index;
      // Patterns that rename into one another share the whole set, hence its smallest key, so that
      // key can stand for the class.
      EXPECT_TRUE(seen.insert(*renamings.begin()).second)
          << "two patterns of one class, multiset " << index;
      dealsHere += patterns[p].deals;
    }
    EXPECT_EQ(dealsHere, DealsWithFaces(faces)) << index;
    deals += dealsHere;
    classes += count;
  }
  EXPECT_EQ(static_cast<int>(multisets.size()), FaceMultisetCount);
  EXPECT_EQ(classes, DealClassCount);
  EXPECT_EQ(deals, 2598960);
}

TEST(DealClasses, FiveDifferentFacesHaveFiftyOnePatterns) {
  const int faces[CardPlaceCount] = {0, 3, 6, 9, 12};
  const SuitPattern* patterns;
  ASSERT_EQ(SuitPatternsOf(faces, &patterns), 51);
  int oneSuit = 0;
  for (int p = 0; p < 51; ++p) {
    const int8_t* s = patterns[p].suits;
    if (s[0] == s[1] && s[1] == s[2] && s[2] == s[3] && s[3] == s[4]) {
      ++oneSuit;
      EXPECT_EQ(patterns[p].deals, 4);  // a flush, in any of the four suits
    }
  }
  EXPECT_EQ(oneSuit, 1);
}

}  // namespace
