/*
 * Puts the shared Game state back to its starting values in one pass, after a sound and a wait
 * that run before any field is written.
 */
#include "play/new_game.h"

#include <cstring>

#include "engine/game_state.h"
#include "services/game_sound.h"
#include "services/wait.h"

static constexpr CardCode NewGameCards[CardPlaceCount] = {35, 36, 37, 38, 26};
static constexpr char NewGameFileName[] = "Untitled.dmr";
// The size counts the closing zero, so the copied name is always terminated.
static_assert(sizeof NewGameFileName <= FileNameSize);

// The new-game sound and its pause come first, so the player hears the table
// reset before anything else changes.
void NewGame() {
  PlayGameSound(133);
  WaitMilliseconds(1200);
  SetGameModified(0);
  // Clearing the whole field first leaves no tail of a longer earlier name behind the new one.
  std::memset(Game.fileName, 0, sizeof Game.fileName);
  std::memcpy(Game.fileName, NewGameFileName, sizeof NewGameFileName);
  for (int place = 0; place < CardPlaceCount; ++place) Game.held[place] = 0;
  // HandleTableClick skips a button that is not ButtonUp, so none reacts until its state is
  // changed.
  for (int button = 0; button < ButtonCount; ++button) Game.buttonStates[button] = ButtonDisabled;
  Game.lastWin = 0;
  for (int32_t& counter : Game.stats) counter = 0;
  Game.bet = 0;
  Game.betPanelValue = 0;
  Game.lastRank = LosingHand;
  Game.phase = PhaseBetting;
  Game.credits = 1000;
  for (int place = 0; place < CardPlaceCount; ++place) Game.cards[place] = NewGameCards[place];
}
