// Implements (platform/backend.h): BackendSoundStart, BackendSoundPlaying,
// BackendSoundRequested.
// One voice on the desktop's audio device: each wave is converted by SDL to
// the device's format and queued. The device is opened for the first sound
// and closed again when the program has been silent for a while, since an
// open device keeps a thread streaming silence; a device that cannot be
// opened leaves the program silent for the rest of the run.
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/backends/sdl/state.h"
#include "platform/sound_player.h"

namespace {

// Silence after the last sound before the device is closed.
constexpr uint32_t RestAfterMs = 3000;

int audioUsable = 0;  // the subsystem started and no open has failed
SDL_AudioDeviceID device = 0;
SDL_AudioSpec format;
// The sound last started: at startMs, for lengthMs.
uint32_t startMs = 0;
uint32_t lengthMs = 0;
// The converted samples of the sound playing; kept for the next one.
std::vector<Uint8> converted;

// The sound library's own complaints (a dozen lines when there is no sound
// card) are not the player's business: one line of ours says it all.
void QuietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}

void ReportNoDevice() {
  static int reported = 0;
  if (reported) return;
  reported = 1;
  std::fprintf(stderr, "%s: no audio device: the game plays without sound\n",
               program_invocation_short_name);
}

int OpenDevice() {
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &format, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) {
    audioUsable = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  SDL_PauseAudioDevice(device, 0);
  return 1;
}

// The audio subsystem starts at the first sound, apart from video, so that
// neither a missing sound card nor the device's search delays the picture.
void StartAudioOnce() {
  static int started = 0;
  if (started) return;
  started = 1;
  snd_lib_error_set_handler(QuietSoundLibrary);
  audioUsable = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

int SdlAudioRestIn(uint32_t now) {
  if (device == 0) return -1;
  const uint32_t quietSince = startMs + lengthMs;
  const int32_t left = static_cast<int32_t>(quietSince + RestAfterMs - now);
  if (left > 0) return left;
  SDL_CloseAudioDevice(device);
  device = 0;
  return -1;
}

int BackendSoundPlaying() { return lengthMs != 0 && ClockNowMs() - startMs < lengthMs ? 1 : 0; }

int BackendSoundStart(const WaveSound& wave) {
  StartAudioOnce();
  if (!audioUsable || (device == 0 && !OpenDevice())) {
    ReportNoDevice();
    return 0;
  }
  SDL_AudioCVT cvt;
  const SDL_AudioFormat from = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.channels),
                        static_cast<int>(wave.sampleRate), format.format, format.channels,
                        format.freq) < 0) {
    return 0;
  }
  const size_t bytes = size_t{wave.frames} * wave.channels * (wave.bitsPerSample / 8);
  converted.resize(bytes * static_cast<size_t>(cvt.len_mult));
  std::memcpy(converted.data(), wave.samples, bytes);
  cvt.buf = converted.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return 0;
  SDL_ClearQueuedAudio(device);
  if (SDL_QueueAudio(device, cvt.buf, static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len)) != 0)
    return 0;
  startMs = ClockNowMs();
  lengthMs = wave.lengthMs;
  return 1;
}

void BackendSoundRequested(int, SoundOutcome) {}
