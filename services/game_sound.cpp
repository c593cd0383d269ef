#include "engine/game_state.h"
#include "platform/sound.h"
#include "services/game_sound.h"

void PlayGameSound(int id) {
  // Resource ids are 16-bit; one that reads as 0 or negative names nothing.
  const int16_t resource = static_cast<int16_t>(static_cast<uint32_t>(id) & 0xFFFFu);
  if (resource <= 0) return;
  if (Game.soundOn == 0) return;
  SoundPlayResource(resource);
}
