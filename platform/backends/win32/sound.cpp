// Implements (platform/backend.h): BackendSoundStart, BackendSoundPlaying,
// BackendSoundRequested.
// Sound on Windows: each wave is handed to PlaySound from memory, in the
// background, never stopping a sound that plays. PlaySound wants a whole
// RIFF file, so each wave's file is made once and kept for the run (the
// system reads it while the sound plays).
// mmsystem.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/sound_player.h"

namespace {

// The RIFF files made so far, one per wave resource.
struct WaveFile {
  const unsigned char* samples;  // of the wave it was made from
  std::vector<unsigned char> bytes;
};

constexpr size_t MaxFiles = 32;
WaveFile files[MaxFiles];
size_t fileCount = 0;

// The sound last started: at startMs, for lengthMs.
uint32_t startMs = 0;
uint32_t lengthMs = 0;

void Put32(std::vector<unsigned char>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void Put16(std::vector<unsigned char>& out, size_t at, uint32_t v) {
  out[at] = static_cast<unsigned char>(v);
  out[at + 1] = static_cast<unsigned char>(v >> 8);
}

void MakeFile(const WaveSound& wave, std::vector<unsigned char>& out) {
  const uint32_t frameBytes = static_cast<uint32_t>(wave.channels * (wave.bitsPerSample / 8));
  const uint32_t dataBytes = wave.frames * frameBytes;
  constexpr size_t HeaderBytes = 44;
  out.assign(HeaderBytes + dataBytes, 0);
  std::memcpy(&out[0], "RIFF", 4);
  Put32(out, 4, static_cast<uint32_t>(HeaderBytes - 8 + dataBytes));
  std::memcpy(&out[8], "WAVEfmt ", 8);
  Put32(out, 16, 16);
  Put16(out, 20, 1);  // PCM
  Put16(out, 22, static_cast<uint32_t>(wave.channels));
  Put32(out, 24, wave.sampleRate);
  Put32(out, 28, wave.sampleRate * frameBytes);
  Put16(out, 32, frameBytes);
  Put16(out, 34, static_cast<uint32_t>(wave.bitsPerSample));
  std::memcpy(&out[36], "data", 4);
  Put32(out, 40, dataBytes);
  std::memcpy(&out[HeaderBytes], wave.samples, dataBytes);
}

// The file of wave, made on its first use; null when no more can be kept.
const unsigned char* FileOf(const WaveSound& wave) {
  for (size_t i = 0; i < fileCount; ++i) {
    if (files[i].samples == wave.samples) return files[i].bytes.data();
  }
  if (fileCount == MaxFiles) return nullptr;
  WaveFile& made = files[fileCount++];
  made.samples = wave.samples;
  MakeFile(wave, made.bytes);
  return made.bytes.data();
}

}  // namespace

int BackendSoundPlaying() { return lengthMs != 0 && ClockNowMs() - startMs < lengthMs ? 1 : 0; }

int BackendSoundStart(const WaveSound& wave) {
  const unsigned char* file = FileOf(wave);
  // SND_NOSTOP: a sound of ours that the system still plays is not cut.
  if (file == nullptr || !PlaySoundA(reinterpret_cast<LPCSTR>(file), nullptr,
                                     SND_MEMORY | SND_ASYNC | SND_NOSTOP | SND_NODEFAULT))
    return 0;
  startMs = ClockNowMs();
  lengthMs = wave.lengthMs;
  return 1;
}

void BackendSoundRequested(int, SoundOutcome) {}
