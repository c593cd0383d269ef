#include "play/deal_draw_controller.h"

#include "engine/deck.h"
#include "engine/game_state.h"
#include "engine/hand_evaluator.h"
#include "services/game_sound.h"
#include "services/message_boxes.h"
#include "services/pointer_input.h"
#include "services/wait.h"
#include "view/meters.h"
#include "view/hit_areas.h"
#include "view/table_painter.h"

enum ControllerSound : int {
  ButtonSound = 129,
  HoldSound = 136,
  CardSound = 137,
};

constexpr uint32_t CardTurnMs = 200;
constexpr int32_t RefillCredits = 500;

static const char OutOfMoneyNotice[] =
    "You're out of money!  Luckily, however, the casino has decided to forward you another $500 "
    "so that you can keep playing.";

static const int EndOfHandSounds[HandRankCount] = {2012, 130, 131, 131, 132,
                                                   132,  132, 134, 134, 135};
static_assert(sizeof EndOfHandSounds / sizeof EndOfHandSounds[0] == HandRankCount);

static void ToggleHolds(int32_t x, int32_t y) {
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (!PointOnCardPlace(place, x, y)) continue;
    SetGameModified(1);
    PlayGameSound(HoldSound);
    PaintHoldMarker(place, Game.held[place] == 0 ? 1 : 0, 1);
  }
}

// Paints the button pressed while the pointer is over it until the primary
// button is released; returns whether it was released over the button.
static bool TrackButton(int button) {
  SetGameModified(1);
  PlayGameSound(ButtonSound);
  PaintButton(button, ButtonPressed, 1);
  Point pointer = {0, 0};
  GetPointerPosition(&pointer);
  bool shownPressed = true;
  while (IsMouseButtonDown()) {
    GetPointerPosition(&pointer);
    const bool over = PointOnButton(button, pointer.x, pointer.y);
    // Drawn again only as the pointer crosses the button's edge: the same
    // picture at every poll would cost a present each time.
    if (over != shownPressed) PaintButton(button, over ? ButtonPressed : ButtonUp, 1);
    shownPressed = over;
  }
  PaintButton(button, ButtonUp, 1);
  return PointOnButton(button, pointer.x, pointer.y);
}

static void BetOne() {
  Game.lastWin = 0;
  PaintMeters(1);
  PaintPayLine(Game.lastRank, 0, 1);
  Game.bet += 1;
  Game.credits -= 1;
  Game.lastRank = LosingHand;
  PaintMeters(1);
  Game.betPanelValue = Game.bet;
  PaintBetPanel(1);
  RefreshButtons(1);
}

static void BetMax() {
  int32_t coins = MaxCoins - Game.bet;
  if (coins > Game.credits) coins = Game.credits;
  Game.credits -= coins;
  Game.bet += coins;
  PaintMeters(1);
  Game.betPanelValue = Game.bet;
  PaintBetPanel(1);
  DealOrDraw();
}

static void RunButton(int button) {
  switch (button) {
    case BetOneButton:
      BetOne();
      break;
    case BetMaxButton:
      BetMax();
      break;
    default:
      DealOrDraw();
      break;
  }
}

void HandleTableClick(int32_t x, int32_t y) {
  if (Game.phase == PhaseDrawing) ToggleHolds(x, y);
  for (int button = 0; button < ButtonCount; ++button) {
    if (!PointOnButton(button, x, y)) continue;
    if (Game.buttonStates[button] != ButtonUp) continue;
    if (TrackButton(button)) RunButton(button);
  }
}

// Turns each chosen place to the back and then to a new card, one place at a
// time, with a card sound and a pause after each turn.
static void TurnCards(const bool chosen[CardPlaceCount]) {
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (!chosen[place]) continue;
    PlayGameSound(CardSound);
    PaintCard(CardBack, place, 1);
    WaitMilliseconds(CardTurnMs);
  }
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (!chosen[place]) continue;
    PlayGameSound(CardSound);
    PaintCard(DrawFromDeck(), place, 1);
    WaitMilliseconds(CardTurnMs);
  }
}

static void Deal() {
  ResetDeck();
  Game.lastWin = 0;
  PaintMeters(1);
  PaintPayLine(Game.lastRank, 0, 1);
  Game.lastRank = LosingHand;
  const bool every[CardPlaceCount] = {true, true, true, true, true};
  TurnCards(every);
  Game.phase = PhaseDrawing;
  ApplyAutoHold();
}

// The pay-table entry of a rank that EvaluateHand returned; a bet outside
// 0..5 (only a damaged saved game holds one) pays nothing rather than
// reading outside the table.
static int32_t Payout(int32_t rank, int32_t coins) {
  if (coins < 0 || coins > MaxCoins) return 0;
  return PayTable[rank * (MaxCoins + 1) + coins];
}

static void Draw() {
  bool replaced[CardPlaceCount];
  for (int place = 0; place < CardPlaceCount; ++place) {
    replaced[place] = Game.held[place] == 0;
    if (!replaced[place]) PaintHoldMarker(place, 0, 1);
  }
  TurnCards(replaced);
  const int32_t rank = EvaluateHand();
  Game.lastRank = rank;
  PlayGameSound(EndOfHandSounds[rank]);
  PaintPayLine(rank, 1, 1);
  const int32_t coins = Game.bet;
  Game.bet = 0;
  Game.stats[rank] += 1;
  Game.phase = PhaseBetting;
  Game.lastWin = Payout(rank, coins);
  Game.stats[HandStatsTotal] += 1;
  Game.credits += Game.lastWin;
  if (Game.credits <= 0) {
    PaintMeters(1);
    ShowNotice(OutOfMoneyNotice);
    Game.credits = RefillCredits;
  }
}

void DealOrDraw() {
  for (int button = 0; button < ButtonCount; ++button) PaintButton(button, ButtonDisabled, 1);
  if (Game.phase == PhaseBetting) {
    Deal();
  } else {
    Draw();
  }
  PaintMeters(1);
  RefreshButtons(1);
}

void ApplyAutoHold() {
  if (!Game.autoHold) return;
  if (EvaluateHand() <= LosingHand) return;
  for (int place = 0; place < CardPlaceCount; ++place) {
    PaintHoldMarker(place, Game.scoringMarks[place], 1);
  }
}
