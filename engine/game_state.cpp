#include "engine/game_state.h"

// All zero but the Sound option, which is on until the preferences say otherwise.
static constexpr GameState LoadState() {
  GameState state{};
  state.soundOn = 1;
  return state;
}

GameState Game = LoadState();
int32_t GameModified = 0;

int32_t SetGameModified(int32_t flag) {
  GameModified = flag;
  return flag;
}
