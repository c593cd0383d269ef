// The faces and suits of cards and the runs of faces that make straights,
// which the advisor's counting and hint rows reason with. The rank of five
// cards is the engine's (ClassifyHand).
#pragma once

#include <array>
#include <cstdint>

#include "engine/game_state.h"

constexpr int FaceCount = 13;
constexpr int SuitCount = 4;

// Face 0 ace, 1..8 two to nine, 9 ten, 10 jack, 11 queen, 12 king.
constexpr int FaceOf(CardCode card) { return card % FaceCount; }
constexpr int SuitOf(CardCode card) { return card / FaceCount; }

// Jacks, queens, kings and aces: the faces whose pair pays.
constexpr bool IsHighFace(int face) { return face == 0 || face >= 10; }

// The ten runs of five faces that make a straight, from ace-to-five up to
// ten-to-ace, as face masks (bit f for face f); the last is the royal run.
constexpr int StraightRunCount = 10;
constexpr int RoyalRun = StraightRunCount - 1;
constexpr int StraightRunMask(int run) {
  int mask = 0;
  for (int step = 0; step < 5; ++step) mask |= 1 << ((run + step) % FaceCount);
  return mask;
}
static_assert(StraightRunMask(RoyalRun) == (1 << 0 | 1 << 9 | 1 << 10 | 1 << 11 | 1 << 12));

// What the runs make of a set of distinct faces.
struct FaceSetRuns {
  int8_t lowerRuns;  // runs below the royal one that hold all the faces
  bool royal;        // the royal run holds them
  bool unbroken;     // they follow each other without a gap, the ace low or high
};

constexpr int FaceSetCount = 1 << FaceCount;

constexpr bool IsUnbrokenRun(unsigned bits) {
  if (bits == 0) return false;
  while (!(bits & 1u)) bits >>= 1;
  return (bits & (bits + 1)) == 0;
}

constexpr std::array<FaceSetRuns, FaceSetCount> MakeFaceSetRuns() {
  // The run masks once, not once per face set: compilers bound the work of a
  // constant expression.
  int runMasks[StraightRunCount] = {};
  for (int run = 0; run < StraightRunCount; ++run) runMasks[run] = StraightRunMask(run);
  std::array<FaceSetRuns, FaceSetCount> table{};
  for (int faces = 0; faces < FaceSetCount; ++faces) {
    FaceSetRuns& runs = table[faces];
    for (int run = 0; run < StraightRunCount; ++run) {
      if ((runMasks[run] & faces) != faces) continue;
      if (run == RoyalRun) {
        runs.royal = true;
      } else {
        ++runs.lowerRuns;
      }
    }
    const unsigned aceLow = static_cast<unsigned>(faces);
    const unsigned aceHigh = (aceLow >> 1) | ((aceLow & 1u) << (FaceCount - 1));
    runs.unbroken = IsUnbrokenRun(aceLow) || IsUnbrokenRun(aceHigh);
  }
  return table;
}

// Indexed by face mask.
inline constexpr std::array<FaceSetRuns, FaceSetCount> RunsOfFaces = MakeFaceSetRuns();
