// Every deal of a full deck, up to the order of its cards and a renaming of
// its suits: 6,175 multisets of five faces, each with the suit patterns
// that differ in more than the names of the suits, 134,459 classes in all.
// Renaming suits changes no expected value, so the return table evaluates
// one deal of each class and counts it as many times as the class has deals.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr int FaceMultisetCount = 6175;
constexpr int DealClassCount = 134459;

// The index-th multiset of five faces (0..FaceMultisetCount - 1), ascending.
void FaceMultisetAt(int index, int faces[CardPlaceCount]);

struct SuitPattern {
  int8_t suits[CardPlaceCount];  // suit of each of the ascending faces
  int8_t deals;                  // deals with these faces that rename to it
};

// The suit patterns of the deals with these ascending faces; returns their
// number and points `patterns` at them. Which patterns exist depends only on
// which neighbouring faces are equal.
int SuitPatternsOf(const int faces[CardPlaceCount], const SuitPattern** patterns);
