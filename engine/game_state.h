// The one record of a game in play, the small value types the engine shares
// with the view and the shell, and the pay table.
#pragma once

#include <cstdint>

// 0..51 = suit * 13 + face (face 0 ace .. 12 king; suits hearts, diamonds,
// spades, clubs); 52 is the card back, shown but never dealt.
using CardCode = int32_t;
constexpr CardCode CardBack = 52;

enum HandRank : int32_t {
  LosingHand = 0,
  JacksOrBetter = 1,
  TwoPairs = 2,
  ThreeOfAKind = 3,
  Straight = 4,
  Flush = 5,
  FullHouse = 6,
  FourOfAKind = 7,
  StraightFlush = 8,
  RoyalFlush = 9,
};
constexpr int HandRankCount = 10;

enum GamePhase : int32_t {
  PhaseNoTable = 0,
  PhaseBetting = 1,
  PhaseDrawing = 2,
};

enum ButtonId : int32_t {
  BetOneButton = 0,
  BetMaxButton = 1,
  DealDrawButton = 2,
};
constexpr int ButtonCount = 3;

// The painter picks a button's face as its base picture plus this value.
enum ButtonState : int32_t {
  ButtonUp = 0,
  ButtonPressed = 1,
  ButtonDisabled = 2,
};

constexpr int CardPlaceCount = 5;
constexpr int DeckSize = 52;
constexpr int MaxCoins = 5;

// Counter r counts finished hands of HandRank r; counter 10 counts them all.
constexpr int HandStatsTotal = 10;
using HandStats = int32_t[HandRankCount + 1];

constexpr int FileNameSize = 256;

struct GameState {
  int32_t phase;                         // GamePhase
  CardCode cards[CardPlaceCount];        // card shown in each place
  int32_t held[CardPlaceCount];          // hold marker shown on each place
  int32_t dealt[DeckSize];               // card has left the deck this hand
  int32_t scoringMarks[CardPlaceCount];  // places of the last paying combination
  int32_t buttonStates[ButtonCount];     // ButtonState each button was last painted in
  int32_t credits;                       // 0..999,999,999
  int32_t bet;                           // coins bet on the hand in play, 0..5
  int32_t betPanelValue;                 // bet the bet panel shows, 0..5
  int32_t lastWin;                       // credits paid for the last finished hand
  int32_t lastRank;                      // HandRank of the last finished hand
  HandStats stats;                       // counted since the last NewGame
  int32_t autoHold;                      // the "Auto Hold" option
  int32_t soundOn;                       // the "Sound" option
  char fileName[FileNameSize];           // path of the current saved-game file
};

// The game in play; at program load all zero except soundOn, which is 1.
extern GameState Game;

// The game changed since it was last started, opened or saved.
extern int32_t GameModified;

// Credits paid for a finished hand, by HandRank and coins bet (0..5); the
// stake is included. Filled once by FillPayTable.
extern int32_t PayTable[HandRankCount * (MaxCoins + 1)];

// Stores flag in GameModified and returns it.
int32_t SetGameModified(int32_t flag);

// Credits a hand of each HandRank pays per coin bet: every coin pays the
// same, with no bonus for the fifth. FillPayTable writes PayTable from it,
// and the artwork draws the pay-table poster from it.
inline constexpr int32_t PayPerCoin[HandRankCount] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

// Called once by InitTable: writes the fixed pay table.
void FillPayTable();
