// Implements (platform/backend.h): BackendSoundStart, BackendSoundPlaying,
// BackendSoundRequested.
#include "platform/backends/headless/sound.h"

#include "platform/clock.h"
#include "platform/sound_player.h"

namespace {

// The sound playing on the virtual clock: started at StartMs, for LengthMs.
uint32_t StartMs = 0;
uint32_t LengthMs = 0;
int PlayingId = 0;

HeadlessSoundRecord Log[HeadlessSoundLogSize];
int Requests = 0;
void (*Observer)(const HeadlessSoundRecord& record) = nullptr;

}  // namespace

// The unsigned difference stays right when the millisecond clock wraps. A sound started at 1000
// with length 500 plays through 1499 and is over at 1500; length 0 means silence.
int BackendSoundPlaying() { return LengthMs != 0 && ClockNowMs() - StartMs < LengthMs ? 1 : 0; }

int BackendSoundStart(const WaveSound& wave) {
  StartMs = ClockNowMs();
  LengthMs = wave.lengthMs;
  return 1;
}

void BackendSoundRequested(int id, SoundOutcome outcome) {
  // Other outcomes leave the id alone, since an earlier sound may still be playing.
  if (outcome == SoundPlayed) PlayingId = id;
  const HeadlessSoundRecord record{ClockNowMs(), id, outcome};
  if (Requests < HeadlessSoundLogSize) Log[Requests] = record;
  // Counting goes on when the log is full, so the count can exceed the entries kept.
  ++Requests;
  if (Observer != nullptr) Observer(record);
}

void HeadlessSoundReset() {
  StartMs = 0;
  LengthMs = 0;
  PlayingId = 0;
  // Old entries stay in Log, but HeadlessSoundAt checks against this count and no longer reaches
  // them.
  Requests = 0;
  Observer = nullptr;
}

void HeadlessSetSoundObserver(void (*observer)(const HeadlessSoundRecord& record)) {
  Observer = observer;
}

int HeadlessSoundCount() { return Requests; }

const HeadlessSoundRecord* HeadlessSoundAt(int index) {
  if (index < 0 || index >= Requests || index >= HeadlessSoundLogSize) return nullptr;
  return &Log[index];
}

int HeadlessSoundPlayingId() { return BackendSoundPlaying() ? PlayingId : 0; }
