/*
 * Looks up each listed wave in the resource table and checks its header fields, then its samples.
 * The little-endian readers build values byte by byte, so alignment and host byte order do not
 * matter. The frame count must match the resource size before the sample loop uses it to index the
 * data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "resources/resource_table.h"

namespace {

uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t Le32(const unsigned char* p) { return Le16(p) | (Le16(p + 2) << 16); }

struct SoundSpec {
  int id;
  uint32_t rate;
  int lengthMs;
};

const SoundSpec Sounds[] = {
    {129, 11025, 82},  {130, 22050, 1859}, {131, 22050, 2346}, {132, 22050, 3002},
    {133, 11025, 402}, {134, 22050, 3599}, {135, 22050, 5930}, {136, 11025, 157},
    {137, 11025, 31},  {2012, 22050, 293},
};

// Each sound is a plain 44-byte-header PCM wave: mono, 16-bit, at its rate
// and within a millisecond of its length, below full scale, audible, and at
// rest at both ends.
TEST(Sounds, EveryWaveHasItsFormatAndLengthAndNeverClips) {
  for (const SoundSpec& s : Sounds) {
    SCOPED_TRACE("sound " + std::to_string(s.id));
    const ResourceData d = FindResourceData(ResourceWave, s.id);
    ASSERT_NE(d.bytes, nullptr);
    // The header and one sample at least, so with the size check below frames is never 0 in the
    // division and the last-sample index.
    ASSERT_GE(d.size, 46u);
    const unsigned char* b = d.bytes;
    EXPECT_EQ(std::memcmp(b, "RIFF", 4), 0);
    EXPECT_EQ(Le32(b + 4), d.size - 8);
    EXPECT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le32(b + 16), 16u);
    EXPECT_EQ(Le16(b + 20), 1u);  // PCM
    EXPECT_EQ(Le16(b + 22), 1u);  // mono
    EXPECT_EQ(Le32(b + 24), s.rate);
    EXPECT_EQ(Le32(b + 28), s.rate * 2);
    EXPECT_EQ(Le16(b + 32), 2u);
    EXPECT_EQ(Le16(b + 34), 16u);
    ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
    const uint32_t frames = Le32(b + 40) / 2;
    ASSERT_EQ(44 + frames * 2, d.size);
    // At 11025 Hz, 82 ms is about 904 frames, and a millisecond either way is about 11.
    EXPECT_LT(std::fabs(frames * 1000.0 / s.rate - s.lengthMs), 1.0);

    int peak = 0;
    double energy = 0;
    for (uint32_t i = 0; i < frames; ++i) {
      // The cast restores the sign: 0xFFFF is -1, not 65535.
      const int v = static_cast<int16_t>(Le16(b + 44 + 2 * i));
      peak = std::max(peak, std::abs(v));
      energy += static_cast<double>(v) * v;
    }
    EXPECT_LT(peak, 32767 * 0.9);
    EXPECT_GT(std::sqrt(energy / frames), 32767 * 0.01);
    EXPECT_EQ(Le16(b + 44), 0u);
    EXPECT_LT(std::abs(static_cast<int16_t>(Le16(b + 44 + 2 * (frames - 1)))), 100);
  }
}

}  // namespace
