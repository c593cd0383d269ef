// Implements (platform/backend.h): BackendSoundStart, BackendSoundPlaying,
// BackendSoundRequested.
// Sound on Windows: each wave's PCM is written to a wave-out device straight
// from the program's data, which the system plays in the background; a
// sound the system still plays is never cut. No thread of our own nor of
// PlaySound's is made for a sound, and nothing is copied. The last sound's
// device stays open until the next sound, which closes it first.
// mmsystem.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include "platform/clock.h"
#include "platform/sound_player.h"

namespace {

// The device of the sound last started, and its one buffer; null when none.
HWAVEOUT device = nullptr;
WAVEHDR buffer;

// The sound last started: at startMs, for lengthMs.
uint32_t startMs = 0;
uint32_t lengthMs = 0;

void CloseDevice() {
  waveOutClose(device);
  device = nullptr;
}

// Closes the last sound's device once the system has played all of it;
// 0 while it still plays.
int CloseFinishedDevice() {
  if (device == nullptr) return 1;
  if ((buffer.dwFlags & WHDR_DONE) == 0) return 0;
  waveOutUnprepareHeader(device, &buffer, sizeof buffer);
  CloseDevice();
  return 1;
}

WAVEFORMATEX FormatOf(const WaveSound& wave) {
  WAVEFORMATEX f{};
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = static_cast<WORD>(wave.channels);
  f.nSamplesPerSec = wave.sampleRate;
  f.wBitsPerSample = static_cast<WORD>(wave.bitsPerSample);
  f.nBlockAlign = static_cast<WORD>(wave.channels * wave.bitsPerSample / 8);
  f.nAvgBytesPerSec = wave.sampleRate * f.nBlockAlign;
  return f;
}

// Opens a device for wave and writes its PCM; 0, with no device left
// open, when the system refuses any step.
int Play(const WaveSound& wave) {
  const WAVEFORMATEX format = FormatOf(wave);
  if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    device = nullptr;
    return 0;
  }
  buffer = WAVEHDR{};
  // The system only reads it: the program's data, which lives for the run.
  buffer.lpData = reinterpret_cast<LPSTR>(const_cast<unsigned char*>(wave.samples));
  buffer.dwBufferLength = wave.frames * format.nBlockAlign;
  if (waveOutPrepareHeader(device, &buffer, sizeof buffer) != MMSYSERR_NOERROR) {
    CloseDevice();
    return 0;
  }
  if (waveOutWrite(device, &buffer, sizeof buffer) != MMSYSERR_NOERROR) {
    waveOutUnprepareHeader(device, &buffer, sizeof buffer);
    CloseDevice();
    return 0;
  }
  return 1;
}

}  // namespace

int BackendSoundPlaying() { return lengthMs != 0 && ClockNowMs() - startMs < lengthMs ? 1 : 0; }

int BackendSoundStart(const WaveSound& wave) {
  if (!CloseFinishedDevice() || !Play(wave)) return 0;
  startMs = ClockNowMs();
  lengthMs = wave.lengthMs;
  return 1;
}

void BackendSoundRequested(int, SoundOutcome) {}
