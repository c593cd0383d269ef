/*
 * Plays a wave resource by parsing its RIFF bytes in place and handing the result to the backend.
 * A request made while a sound plays is dropped before any lookup. The parsed wave points into the
 * resource's bytes, so they must outlive its use.
 */
#include "platform/sound_player.h"

#include <cstring>

#include "platform/sound.h"
#include "resources/resource_table.h"

namespace {

uint32_t ReadLe16(const unsigned char* p) { return p[0] | (p[1] << 8); }

uint32_t ReadLe32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WaveFormat {
  uint32_t tag, channels, rate, blockAlign, bits;
};

// Only plain PCM of one or two channels at 8 or 16 bits is played.
bool IsPlayableFormat(const WaveFormat& f) {
  // The blockAlign test (2 * 16 / 8 = 4 for 16-bit stereo) also keeps the divisor in ParseWave
  // from being zero.
  return f.tag == 1 && (f.channels == 1 || f.channels == 2) && (f.bits == 8 || f.bits == 16) &&
         f.rate >= 1000 && f.rate <= 192000 && f.blockAlign == f.channels * f.bits / 8;
}

WaveFormat ReadFormat(const unsigned char* chunk) {
  return {ReadLe16(chunk), ReadLe16(chunk + 2), ReadLe32(chunk + 4), ReadLe16(chunk + 12),
          ReadLe16(chunk + 14)};
}

}  // namespace

int ParseWave(const unsigned char* bytes, uint32_t size, WaveSound* out) {
  if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return 0;
  }
  WaveFormat format = {};
  bool haveFormat = false;
  uint32_t at = 12;
  // Chunks are walked by their sizes, each checked against what remains; the
  // format must come before the data, as every writer puts it.
  while (size - at >= 8) {
    const unsigned char* chunk = bytes + at + 8;
    const uint32_t left = size - at - 8;
    uint32_t length = ReadLe32(bytes + at + 4);
    if (std::memcmp(bytes + at, "data", 4) == 0) {
      if (!haveFormat || !IsPlayableFormat(format)) return 0;
      // A data chunk that claims more than the file holds is cut to what is there.
      if (length > left) length = left;
      const uint32_t frames = length / format.blockAlign;
      // With at least one frame, the length rounded up is at least 1 ms: one frame at 22050 Hz
      // gives (1000 + 22049) / 22050 = 1.
      if (frames == 0) return 0;
      *out = {static_cast<int>(format.channels),
              static_cast<int>(format.bits),
              format.rate,
              chunk,
              frames,
              static_cast<uint32_t>((uint64_t{frames} * 1000 + format.rate - 1) / format.rate)};
      return 1;
    }
    if (length > left) return 0;
    if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
      if (length < 16) return 0;
      format = ReadFormat(chunk);
      haveFormat = true;
    }
    // Chunks are padded to an even size: a length of 17 advances 8 + 18. As padded never exceeds
    // left, size - at cannot wrap.
    const uint32_t padded = length + (length & 1u);
    if (padded > left) return 0;
    at += 8 + padded;
  }
  return 0;
}

int SoundPlayResource(int id) {
  // Kept when ParseWave refuses the data, null bytes included.
  SoundOutcome outcome = SoundMissing;
  WaveSound wave;
  if (BackendSoundPlaying()) {
    outcome = SoundDropped;
  } else {
    const ResourceData data = FindResourceData(ResourceWave, id);
    if (ParseWave(data.bytes, data.size, &wave)) {
      outcome = BackendSoundStart(wave) ? SoundPlayed : SoundNoDevice;
    }
  }
  BackendSoundRequested(id, outcome);
  return outcome == SoundPlayed ? 1 : 0;
}
