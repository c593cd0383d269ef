/*
 * Checks how pay tables are read, written and refused. A table's text gives the royal's pay at
 * five coins and the other hands' pays for one coin, while Pays stores them all at five coins; the
 * tests follow numbers through that change and back with ReadPays, PerCoin and the Format
 * functions. ReadPays returns 0 when it takes a table, and 1 with a message when it does not.
 */
#include "advisor/pays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Pays, TheGamesTableIsFourThousandForARoyalAndNineSix) {
  const Pays game = GamePays();
  EXPECT_TRUE(IsGamePays(game));
  EXPECT_EQ(game.fiveCoins[RoyalFlush], 4000);
  // A fifth of the 4000 paid at five coins.
  EXPECT_EQ(PerCoin(game, RoyalFlush), 800);
  EXPECT_EQ(PerCoin(game, FullHouse), 9);
  EXPECT_EQ(PerCoin(game, Flush), 6);
  EXPECT_EQ(PerCoin(game, LosingHand), 0);
  char text[PaysTextSize];
  FormatPays(game, text);
  EXPECT_STREQ(text, "4000,50,25,9,6,4,3,2,1");
}

TEST(Pays, ReadsATableInTheOrderOfTheHandsAndWritesItBack) {
  Pays pays;
  char problem[PaysProblemSize] = "";
  ASSERT_EQ(ReadPays("4700,60,30,8,5,4,3,2,1", &pays, problem), 0) << problem;
  EXPECT_FALSE(IsGamePays(pays));
  EXPECT_EQ(pays.fiveCoins[RoyalFlush], 4700);
  // The list says 60 a coin, stored as 60 x 5 = 300, while the royal's 4700 is stored as written.
  EXPECT_EQ(pays.fiveCoins[StraightFlush], 300);
  EXPECT_EQ(pays.fiveCoins[FourOfAKind], 150);
  EXPECT_EQ(pays.fiveCoins[FullHouse], 40);
  EXPECT_EQ(pays.fiveCoins[Flush], 25);
  EXPECT_EQ(pays.fiveCoins[Straight], 20);
  EXPECT_EQ(pays.fiveCoins[ThreeOfAKind], 15);
  EXPECT_EQ(pays.fiveCoins[TwoPairs], 10);
  EXPECT_EQ(pays.fiveCoins[JacksOrBetter], 5);
  EXPECT_EQ(pays.fiveCoins[LosingHand], 0);
  char text[PaysTextSize];
  FormatPays(pays, text);
  EXPECT_STREQ(text, "4700,60,30,8,5,4,3,2,1");
  // A royal that five coins do not divide pays a fifth of it a coin.
  char perCoin[PayTextSize];
  FormatPerCoin(pays, RoyalFlush, perCoin);
  EXPECT_STREQ(perCoin, "940");
  ASSERT_EQ(ReadPays("4001,50,25,9,6,4,3,2,1", &pays, problem), 0) << problem;
  FormatPerCoin(pays, RoyalFlush, perCoin);
  // 4001 / 5 leaves a fraction, so a pay per coin can't be held as a whole number.
  EXPECT_STREQ(perCoin, "800.2");
  EXPECT_DOUBLE_EQ(PerCoin(pays, RoyalFlush), 800.2);
}

// The largest pays allowed are taken, to the last unit, and written back.
TEST(Pays, TheLargestAllowedPaysAreTaken) {
  Pays pays;
  char problem[PaysProblemSize] = "";
  const char largest[] = "1000000,100000,100000,100000,100000,100000,100000,100000,100000";
  ASSERT_EQ(ReadPays(largest, &pays, problem), 0) << problem;
  EXPECT_EQ(pays.fiveCoins[RoyalFlush], 1000000);
  // Runs through the ranks below the royal, each given as 100000 a coin and stored as 500000.
  for (int rank = JacksOrBetter; rank < RoyalFlush; ++rank) {
    EXPECT_EQ(pays.fiveCoins[rank], 500000) << rank;
  }
  char text[PaysTextSize];
  FormatPays(pays, text);
  EXPECT_STREQ(text, largest);
}

struct BadPays {
  const char* text;
  const char* problem;
};

// The count is checked by fields, so an empty text is one field. Blanks, signs and fractions are
// refused and not skipped or rounded, and a long number is quoted by its first 12 characters only.
const BadPays Bad[] = {
    {"", "--pays takes nine numbers, R,SF,4K,FH,FL,ST,3K,2P,JB, not 1"},
    {"4000,50,25,9,6,4,3,2", "--pays takes nine numbers, R,SF,4K,FH,FL,ST,3K,2P,JB, not 8"},
    {"4000,50,25,9,6,4,3,2,1,0", "--pays takes nine numbers, R,SF,4K,FH,FL,ST,3K,2P,JB, not 10"},
    {"4000,50,25,9x,6,4,3,2,1",
     "--pays: the full house is \"9x\", not a whole number from 0 to 100000"},
    {"4000,50,25,9,,4,3,2,1", "--pays: the flush is \"\", not a whole number from 0 to 100000"},
    {"4000,50,25,9,6,4,3,2,-1",
     "--pays: jacks or better is \"-1\", not a whole number from 0 to 100000"},
    {"4000,50,100001,9,6,4,3,2,1",
     "--pays: four of a kind is \"100001\", not a whole number from 0 to 100000"},
    {"1000001,50,25,9,6,4,3,2,1",
     "--pays: the royal flush is \"1000001\", not a whole number from 0 to 1000000 (its pay at "
     "five coins)"},
    {" 4000,50,25,9,6,4,3,2,1",
     "--pays: the royal flush is \" 4000\", not a whole number from 0 to 1000000 (its pay at "
     "five coins)"},
    {"4000,50,25,9,6,4,3,2,1.5",
     "--pays: jacks or better is \"1.5\", not a whole number from 0 to 100000"},
    {"99999999999999999999,50,25,9,6,4,3,2,1",
     "--pays: the royal flush is \"999999999999\", not a whole number from 0 to 1000000 (its pay "
     "at five coins)"},
};

TEST(Pays, RefusesWhatIsNotATableAndNamesTheHand) {
  for (const BadPays& b : Bad) {
    // Starts as the game's table, which must still be in place after the refusal.
    Pays pays = GamePays();
    char problem[PaysProblemSize] = "";
    EXPECT_EQ(ReadPays(b.text, &pays, problem), 1) << b.text;
    EXPECT_STREQ(problem, b.problem) << b.text;
    EXPECT_TRUE(IsGamePays(pays)) << "a refused table changes nothing: " << b.text;
  }
}

}  // namespace
