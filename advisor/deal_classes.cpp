#include "advisor/deal_classes.h"

#include <algorithm>

#include "advisor/hand_class.h"

namespace {

// Bit i of a shape says that faces i and i + 1 are equal; all 16 shapes but
// the one of five equal faces occur.
constexpr int ShapeCount = 1 << (CardPlaceCount - 1);
// Five distinct faces have the most patterns: the partitions of five cards
// into at most four suits, 51.
constexpr int MostPatterns = 51;

struct ShapePatterns {
  int count;
  SuitPattern patterns[MostPatterns];
  int keys[MostPatterns];
};

struct Classes {
  int8_t multisets[FaceMultisetCount][CardPlaceCount];
  ShapePatterns shapes[ShapeCount];
};

int ShapeOf(const int faces[CardPlaceCount]) {
  int shape = 0;
  for (int i = 0; i + 1 < CardPlaceCount; ++i) shape |= (faces[i] == faces[i + 1]) << i;
  return shape;
}

// Cards of equal faces are a set: their suits are kept ascending, so that
// one deal is one suit list.
void SortWithinFaces(int shape, int suits[CardPlaceCount]) {
  for (int i = 1; i < CardPlaceCount; ++i) {
    for (int j = i; j > 0 && (shape & (1 << (j - 1))) && suits[j - 1] > suits[j]; --j) {
      std::swap(suits[j - 1], suits[j]);
    }
  }
}

int SuitKey(const int suits[CardPlaceCount]) {
  int key = 0;
  for (int i = 0; i < CardPlaceCount; ++i) key = key * SuitCount + suits[i];
  return key;
}

// The least key over the 24 renamings of the suits: the class of the deal.
int ClassKey(int shape, const int suits[CardPlaceCount]) {
  int renaming[SuitCount] = {0, 1, 2, 3};
  int least = -1;
  do {
    int renamed[CardPlaceCount];
    for (int i = 0; i < CardPlaceCount; ++i) renamed[i] = renaming[suits[i]];
    SortWithinFaces(shape, renamed);
    const int key = SuitKey(renamed);
    if (least < 0 || key < least) least = key;
  } while (std::next_permutation(renaming, renaming + SuitCount));
  return least;
}

void AddDeal(ShapePatterns* shape, int key) {
  for (int i = 0; i < shape->count; ++i) {
    if (shape->keys[i] == key) {
      ++shape->patterns[i].deals;
      return;
    }
  }
  shape->keys[shape->count] = key;
  SuitPattern& pattern = shape->patterns[shape->count++];
  for (int i = CardPlaceCount - 1; i >= 0; --i, key /= SuitCount) {
    pattern.suits[i] = static_cast<int8_t>(key % SuitCount);
  }
  pattern.deals = 1;
}

// Every deal of the shape: card i takes any suit not taken by an equal face
// before it, in ascending order within equal faces.
void AddDealsFrom(int shape, int suits[CardPlaceCount], int card, ShapePatterns* patterns) {
  if (card == CardPlaceCount) {
    AddDeal(patterns, ClassKey(shape, suits));
    return;
  }
  const bool sameFace = card > 0 && (shape & (1 << (card - 1)));
  for (int suit = sameFace ? suits[card - 1] + 1 : 0; suit < SuitCount; ++suit) {
    suits[card] = suit;
    AddDealsFrom(shape, suits, card + 1, patterns);
  }
}

void FillClasses(Classes* classes) {
  int index = 0;
  int f[CardPlaceCount];
  for (f[0] = 0; f[0] < FaceCount; ++f[0])
    for (f[1] = f[0]; f[1] < FaceCount; ++f[1])
      for (f[2] = f[1]; f[2] < FaceCount; ++f[2])
        for (f[3] = f[2]; f[3] < FaceCount; ++f[3])
          for (f[4] = f[3]; f[4] < FaceCount; ++f[4]) {
            if (f[0] == f[4]) continue;
            for (int i = 0; i < CardPlaceCount; ++i) {
              classes->multisets[index][i] = static_cast<int8_t>(f[i]);
            }
            ++index;
          }
  for (int shape = 0; shape + 1 < ShapeCount; ++shape) {
    int suits[CardPlaceCount];
    classes->shapes[shape].count = 0;
    AddDealsFrom(shape, suits, 0, &classes->shapes[shape]);
  }
}

const Classes& ReadyClasses() {
  static Classes classes;
  static const bool filled = (FillClasses(&classes), true);
  (void)filled;
  return classes;
}

}  // namespace

void FaceMultisetAt(int index, int faces[CardPlaceCount]) {
  const Classes& classes = ReadyClasses();
  for (int i = 0; i < CardPlaceCount; ++i) faces[i] = classes.multisets[index][i];
}

int SuitPatternsOf(const int faces[CardPlaceCount], const SuitPattern** patterns) {
  const ShapePatterns& shape = ReadyClasses().shapes[ShapeOf(faces)];
  *patterns = shape.patterns;
  return shape.count;
}
