// Arbitrary bytes as wave resource 129, requested as the game requests its
// sounds: the parser must refuse or bound everything it reads.
#include <cstddef>
#include <cstdint>

#include "platform/backends/headless/headless.h"
#include "platform/sound.h"
#include "platform/sound_player.h"
#include "tests/fuzz/fuzz_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveSound wave{};
  if (ParseWave(data, static_cast<uint32_t>(size), &wave)) {
    // What the backend would read: every frame, whole.
    volatile unsigned sum = 0;
    const size_t frameBytes = static_cast<size_t>(wave.channels) * (wave.bitsPerSample / 8);
    for (size_t i = 0; i < frameBytes * wave.frames; ++i) sum = sum + wave.samples[i];
  }
  SetFuzzResource(ResourceWave, 129, data, size);
  HeadlessStart(64, 48, 24);
  SoundPlayResource(129);
  HeadlessStop();
  return 0;
}
