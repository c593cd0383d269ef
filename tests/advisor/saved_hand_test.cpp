/*
 * Checks ReadSavedHand against files in the test's temporary folder. An intact image must come
 * back as the cards, holds and coins it was built from. Each damaged image starts from a similar
 * intact one and has one word or its length changed by a table entry, and it must be refused with
 * exactly the message in that entry. Paths that lead to no file or to a folder are tried last.
 */
#include "advisor/saved_hand.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/advisor/saved_game_image.h"

namespace {

// The bad-file table relies on 26 being the first card here: its messages name AS, and two of its
// entries use 26 directly.
constexpr int32_t RoyalDraw[5] = {26, 38, 37, 36, 8};  // AS KS QS JS 9H
constexpr int32_t TwoHeld[5] = {1, 0, 0, 1, 0};

TEST(SavedHand, ReadsTheCardsHoldsAndBetOfADealtHand) {
  const std::string path = WriteImage("advisor_dealt.dmr", DrawingImage(RoyalDraw, 3, TwoHeld));
  SavedHand hand;
  char problem[SavedHandProblemSize] = "";
  ASSERT_EQ(ReadSavedHand(path.c_str(), &hand, problem), 0) << problem;
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_EQ(hand.cards[place], RoyalDraw[place]);
    EXPECT_EQ(hand.held[place], TwoHeld[place]);
  }
  EXPECT_EQ(hand.coins, 3);
}

// One way to damage the file: spoil edits the image in memory, then size sets how many bytes of it
// are written.
struct BadFile {
  const char* name;
  std::function<void(SavedImage&)> spoil;
  int size;
  const char* problem;
};

// Messages count places from one and offsets from zero, so ImageCards + 2 is card 3. Some entries
// break two rules and so pin which is reported: "not dealt" leaves four flags set, yet the message
// must name the card and not the count.
const BadFile BadFiles[] = {
    {"betting", [](SavedImage& i) { i[ImagePhase] = 1; }, 304,
     "the saved game is not in the drawing phase"},
    {"short", [](SavedImage&) {}, 303, "not a saved game: it has 303 bytes, not 304"},
    {"long", [](SavedImage&) {}, 305, "not a saved game: it has more than 304 bytes, not 304"},
    {"empty", [](SavedImage&) {}, 0, "not a saved game: it has 0 bytes, not 304"},
    {"phase", [](SavedImage& i) { i[ImagePhase] = 7; }, 304,
     "not a saved game: phase is 7, outside 0 to 2"},
    {"card", [](SavedImage& i) { i[ImageCards + 2] = 60; }, 304,
     "not a saved game: card 3 is 60, outside 0 to 52"},
    {"negative card", [](SavedImage& i) { i[ImageCards] = -1; }, 304,
     "not a saved game: card 1 is -1, outside 0 to 52"},
    {"bet", [](SavedImage& i) { i[ImageBet] = 6; }, 304,
     "not a saved game: bet is 6, outside 0 to 5"},
    {"no bet", [](SavedImage& i) { i[ImageBet] = 0; }, 304,
     "not a saved game: a hand is dealt with no bet"},
    {"flag", [](SavedImage& i) { i[ImageHeld + 4] = 2; }, 304,
     "not a saved game: hold flag 5 is 2, outside 0 to 1"},
    {"repeated", [](SavedImage& i) { i[ImageCards + 4] = 26; }, 304,
     "not a saved game: the card AS is in the hand twice"},
    {"card back", [](SavedImage& i) { i[ImageCards + 4] = 52; }, 304,
     "not a saved game: card 5 of the hand is the card back"},
    {"not dealt", [](SavedImage& i) { i[ImageDealt + 26] = 0; }, 304,
     "not a saved game: the card AS is in the hand but not flagged as dealt"},
    {"more dealt", [](SavedImage& i) { i[ImageDealt + 51] = 1; }, 304,
     "not a saved game: 6 cards are flagged as dealt, not 5"},
};

TEST(SavedHand, RefusesAFileTheGameCouldNotHaveWrittenAndSaysWhy) {
  for (const BadFile& bad : BadFiles) {
    // Built anew for each entry, so that one entry's damage does not carry over to the next.
    SavedImage image = DrawingImage(RoyalDraw, 5, TwoHeld);
    bad.spoil(image);
    const std::string path =
        WriteImage(std::string("advisor_bad_") + bad.name + ".dmr", image, bad.size);
    SavedHand hand;
    char problem[SavedHandProblemSize] = "";
    EXPECT_EQ(ReadSavedHand(path.c_str(), &hand, problem), 1) << bad.name;
    EXPECT_STREQ(problem, bad.problem) << bad.name;
  }
}

TEST(SavedHand, RefusesWhatIsNoFile) {
  SavedHand hand;
  char problem[SavedHandProblemSize] = "";
  const std::string missing = ::testing::TempDir() + "advisor_missing.dmr";
  // A file left by an earlier run would let the open succeed.
  std::remove(missing.c_str());
  EXPECT_EQ(ReadSavedHand(missing.c_str(), &hand, problem), 1);
  EXPECT_STREQ(problem, "cannot be opened: No such file or directory");
  EXPECT_EQ(ReadSavedHand(::testing::TempDir().c_str(), &hand, problem), 1);
  EXPECT_STREQ(problem, "not a saved game: not a regular file");
}

}  // namespace
