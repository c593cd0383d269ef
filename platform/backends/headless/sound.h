// The headless backend's sound log: every request of the sound player with
// its virtual time, id and outcome. A started sound plays until its length
// has passed on the virtual clock.
#pragma once

#include <cstdint>

#include "platform/sound_player.h"

struct HeadlessSoundRecord {
  uint32_t time;  // ClockNowMs of the request
  int id;         // resource id asked for
  int outcome;    // a SoundOutcome
};

// Forgets the log and the observer, and silences the playing sound.
void HeadlessSoundReset();

// Called with each request as it is logged. Null removes the observer.
void HeadlessSetSoundObserver(void (*observer)(const HeadlessSoundRecord& record));

// Requests since the last reset. The log keeps the first HeadlessSoundLogSize;
// HeadlessSoundAt returns null past them or past the count.
constexpr int HeadlessSoundLogSize = 4096;
int HeadlessSoundCount();
const HeadlessSoundRecord* HeadlessSoundAt(int index);

// Id of the sound playing now on the virtual clock, or 0 when silent.
int HeadlessSoundPlayingId();
