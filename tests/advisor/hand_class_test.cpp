/*
 * Looks up sets of faces in RunsOfFaces and checks which five-card runs could still hold them all.
 */
#include "advisor/hand_class.h"

#include <gtest/gtest.h>

namespace {

// The set's bits are themselves the index into RunsOfFaces. In unbroken, the ace may follow the
// king but does not link king to two.
struct FaceSetCase {
  const char* name;
  int faces;  // bit f for face f: 0 ace, 9 ten, 12 king
  // Counts the nine runs below the royal, ace-to-five up to nine-to-king: a five alone fits five
  // of them.
  int lowerRuns;
  bool royal, unbroken;
};

constexpr int F(int face) { return 1 << face; }

constexpr FaceSetCase FaceSets[] = {
    {"ace alone", F(0), 1, true, true},
    {"five alone", F(4), 5, false, true},
    {"ace two three four", F(0) | F(1) | F(2) | F(3), 1, false, true},
    {"jack queen king ace", F(10) | F(11) | F(12) | F(0), 0, true, true},
    {"ten jack queen king", F(9) | F(10) | F(11) | F(12), 1, true, true},
    {"five six eight nine", F(4) | F(5) | F(7) | F(8), 1, false, false},
    {"queen king ace two", F(11) | F(12) | F(0) | F(1), 0, false, false},
    {"two and seven", F(1) | F(6), 0, false, false},
    {"ace and five", F(0) | F(4), 1, false, false},
    {"ace and ten", F(0) | F(9), 0, true, false},
};

TEST(HandClass, KnowsWhichRunsHoldASetOfFaces) {
  for (const FaceSetCase& c : FaceSets) {
    const FaceSetRuns& runs = RunsOfFaces[c.faces];
    EXPECT_EQ(runs.lowerRuns, c.lowerRuns) << c.name;
    EXPECT_EQ(runs.royal, c.royal) << c.name;
    EXPECT_EQ(runs.unbroken, c.unbroken) << c.name;
  }
}

}  // namespace
