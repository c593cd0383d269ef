/*
 * Simulates playback by noting a sound's start and length, so that it ends as the virtual clock
 * moves on, and separately logs each request's outcome for reading back.
 */
#include "platform/clock.h"
#include "platform/headless/headless_sound.h"
#include "platform/sound_player.h"

namespace {

// The sound playing on the virtual clock: started at StartMs, for LengthMs.
uint32_t StartMs = 0;
uint32_t LengthMs = 0;
int PlayingId = 0;

HeadlessSoundRecord Log[HeadlessSoundLogSize];
int Requests = 0;

}  // namespace

// Started at 1000 for 500 ms, a sound plays at 1499 and is over at 1500; unsigned subtraction
// keeps this right when the clock wraps.
int BackendSoundPlaying() { return LengthMs != 0 && ClockNowMs() - StartMs < LengthMs ? 1 : 0; }

int BackendSoundStart(const WaveSound& wave) {
  StartMs = ClockNowMs();
  LengthMs = wave.lengthMs;
  return 1;
}

void BackendSoundRequested(int id, SoundOutcome outcome) {
  if (outcome == SoundPlayed) PlayingId = id;
  // A full log drops later entries while Requests counts on.
  if (Requests < HeadlessSoundLogSize) Log[Requests] = {ClockNowMs(), id, outcome};
  ++Requests;
}

void HeadlessSoundReset() {
  StartMs = 0;
  LengthMs = 0;
  PlayingId = 0;
  Requests = 0;
}

int HeadlessSoundCount() { return Requests; }

const HeadlessSoundRecord* HeadlessSoundAt(int index) {
  if (index < 0 || index >= Requests || index >= HeadlessSoundLogSize) return nullptr;
  return &Log[index];
}

int HeadlessSoundPlayingId() { return BackendSoundPlaying() ? PlayingId : 0; }
