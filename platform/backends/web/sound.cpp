// Implements (platform/backend.h): BackendSoundPlaying, BackendSoundStart,
// BackendSoundRequested.
// One voice through WebAudio: each wave becomes an AudioBuffer played once,
// and a new one stops the last. A page may make sound only after the
// player's first click or key, so the context is made then; until then a
// sound finds no device, as on a desktop without a sound card. Every voice
// goes through one gain node (Module.pokerAudio.out), where the page's
// tests listen.
#include <emscripten.h>

#include "platform/backends/web/state.h"
#include "platform/clock.h"
#include "platform/sound_player.h"

namespace {

// The sound last started: at startMs, for lengthMs.
uint32_t startMs = 0;
uint32_t lengthMs = 0;

// clang-format off
EM_JS(void, WebMakeAudio, (), {
  const audio = Module.pokerAudio || (Module.pokerAudio = {context: null, out: null, voice: null});
  if (!audio.context) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio.context = new Context();
    audio.out = audio.context.createGain();
    audio.out.connect(audio.context.destination);
  }
  if (audio.context.state !== 'running') audio.context.resume();
});

EM_JS(int, WebPlayWave, (const unsigned char* samples, int frames, int channels, int bits,
                         int rate), {
  const audio = Module.pokerAudio;
  if (!audio || !audio.context || frames <= 0) return 0;
  let buffer;
  try {
    buffer = audio.context.createBuffer(channels, frames, rate);
  } catch (e) {
    return 0;
  }
  const bytes = bits / 8;
  const view = new DataView(HEAPU8.buffer, samples, frames * channels * bytes);
  for (let c = 0; c < channels; ++c) {
    const out = buffer.getChannelData(c);
    for (let i = 0; i < frames; ++i) {
      const at = (i * channels + c) * bytes;
      out[i] = bits === 16 ? view.getInt16(at, true) / 32768 : (view.getUint8(at) - 128) / 128;
    }
  }
  if (audio.voice) {
    try { audio.voice.stop(); } catch (e) {}
  }
  audio.voice = audio.context.createBufferSource();
  audio.voice.buffer = buffer;
  audio.voice.connect(audio.out);
  audio.voice.start();
  return 1;
});
// clang-format on

}  // namespace

void WebSoundAllowed() { WebMakeAudio(); }

int BackendSoundPlaying() { return lengthMs != 0 && ClockNowMs() - startMs < lengthMs ? 1 : 0; }

int BackendSoundStart(const WaveSound& wave) {
  if (!WebPlayWave(wave.samples, static_cast<int>(wave.frames), wave.channels,
                   wave.bitsPerSample, static_cast<int>(wave.sampleRate)))
    return 0;
  startMs = ClockNowMs();
  lengthMs = wave.lengthMs;
  return 1;
}

void BackendSoundRequested(int, SoundOutcome) {}
