/*
 * Tests the WAVE parser and the player's rule of one sound at a time. The parser tests build files
 * in memory from small chunk helpers, whole or deliberately wrong, and parse them from an exactly
 * sized heap copy. The player tests run on the headless clock, which moves only when told, and
 * read the outcome of each request from the headless sound log. The wave's length in milliseconds
 * links the two halves: it decides how long the player stays busy.
 */
#include "platform/sound_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/sound.h"
#include "platform/sound.h"

namespace {

// Appends the low bytes of v, lowest first, as RIFF stores numbers: 11025 (0x2B11) in two bytes
// gives 0x11, 0x2B. Higher bytes are dropped.
void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The size written is given apart from the body, so a test can claim more bytes than follow. No
// pad byte is added; a caller with an odd body appends its own.
std::string Chunk(const char* id, const std::string& body, uint32_t claimed) {
  std::string out(id, 4);
  PutLe(out, claimed, 4);
  return out + body;
}

std::string Chunk(const char* id, const std::string& body) {
  return Chunk(id, body, static_cast<uint32_t>(body.size()));
}

// The 16-byte body of a "fmt " chunk. Byte rate and block alignment are derived to match: mono
// 16-bit at 11025 Hz gives 22050 bytes a second and 2 bytes a frame.
std::string Format(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits) {
  std::string f;
  PutLe(f, tag, 2);
  PutLe(f, channels, 2);
  PutLe(f, rate, 4);
  PutLe(f, rate * channels * bits / 8, 4);
  PutLe(f, channels * bits / 8, 2);
  PutLe(f, bits, 2);
  return f;
}

// A PCM format whose block alignment (bytes per frame) is given outright.
std::string FormatAligned(uint32_t channels, uint32_t bits, uint32_t blockAlign) {
  std::string f;
  PutLe(f, 1, 2);
  PutLe(f, channels, 2);
  PutLe(f, 11025, 4);
  // The byte rate follows the given alignment, so a mismatch lies between the alignment and the
  // channels and bits.
  PutLe(f, 11025 * blockAlign, 4);
  PutLe(f, blockAlign, 2);
  PutLe(f, bits, 2);
  return f;
}

std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  // The RIFF size counts the four bytes of "WAVE" and the chunks, but not the eight bytes before
  // them.
  PutLe(out, static_cast<uint32_t>(chunks.size() + 4), 4);
  return out + "WAVE" + chunks;
}

std::string MonoWave(uint32_t rate, uint32_t frames) {
  return Riff(Chunk("fmt ", Format(1, 1, rate, 16)) + Chunk("data", std::string(frames * 2, '\1')));
}

// Parses a heap copy of exactly the given bytes, so that the address
// sanitizer catches any read past them; the copy lives until the next parse.
std::unique_ptr<unsigned char[]> ParsedBytes;

int Parse(const std::string& bytes, WaveSound* out) {
  ParsedBytes.reset(new unsigned char[bytes.size()]);
  std::memcpy(ParsedBytes.get(), bytes.data(), bytes.size());
  const int ok = ParseWave(ParsedBytes.get(), static_cast<uint32_t>(bytes.size()), out);
  if (ok) {
    // The samples are not copied out: they point into the parsed bytes, so both their start and
    // their end have to lie within them. They dangle once the next parse replaces the buffer.
    EXPECT_GE(out->samples, ParsedBytes.get());
    EXPECT_LE(out->samples + out->frames * out->channels * out->bitsPerSample / 8,
              ParsedBytes.get() + bytes.size());
  }
  return ok;
}

TEST(ParseWave, ReadsTheFormatAndLengthRoundedUpToMilliseconds) {
  WaveSound w;
  ASSERT_EQ(Parse(MonoWave(11025, 904), &w), 1);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.bitsPerSample, 16);
  EXPECT_EQ(w.sampleRate, 11025u);
  EXPECT_EQ(w.frames, 904u);
  // 904 frames at 11025 Hz last 81.995 ms; cutting off the fraction would give 81 and end the
  // sound early.
  EXPECT_EQ(w.lengthMs, 82u);
  ASSERT_EQ(Parse(MonoWave(22050, 130756), &w), 1);
  EXPECT_EQ(w.lengthMs, 5930u);  // 5929.98 ms
}

TEST(ParseWave, SkipsOtherChunksWithTheirPadByte) {
  // "odd" is three bytes long, and RIFF chunks start at even offsets, so one pad byte follows that
  // its size does not count. A parser that missed it would look for "data" one byte too early.
  const std::string wave = Riff(Chunk("fmt ", Format(1, 2, 8000, 8)) + Chunk("LIST", "odd") +
                                std::string(1, '\0') + Chunk("data", "abcdef"));
  WaveSound w;
  ASSERT_EQ(Parse(wave, &w), 1);
  EXPECT_EQ(w.channels, 2);
  // Two channels of 8 bits make 2 bytes a frame, so six bytes are 3 frames.
  EXPECT_EQ(w.frames, 3u);
  EXPECT_EQ(std::memcmp(w.samples, "abcdef", 6), 0);
}

TEST(ParseWave, DataClaimingMoreThanRemainsIsCutToWholeFrames) {
  const std::string wave =
      Riff(Chunk("fmt ", Format(1, 1, 8000, 16)) + Chunk("data", "12345", 0xFFFFFFFFu));
  WaveSound w;
  ASSERT_EQ(Parse(wave, &w), 1);
  // Five bytes are really there, at 2 bytes a frame: two whole frames, with the odd byte left out.
  // The claimed size is near the 32-bit limit, so adding it to an offset in 32 bits would wrap.
  EXPECT_EQ(w.frames, 2u);
}

TEST(ParseWave, RefusesWhatItCannotPlay) {
  const std::string pcm = Format(1, 1, 8000, 16);
  const std::string data = Chunk("data", "abcd");
  const std::string cases[] = {
      "",
      "RIFF",
      "RIFX\x10\0\0\0WAVEfmt ",
      Riff(data),                                          // no format before the data
      Riff(data + Chunk("fmt ", pcm)),                     // format after the data
      Riff(Chunk("fmt ", Format(3, 1, 8000, 32)) + data),  // floating point
      Riff(Chunk("fmt ", Format(1, 1, 8000, 24)) + data),
      Riff(Chunk("fmt ", Format(1, 6, 8000, 16)) + data),
      Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + data),
      Riff(Chunk("fmt ", pcm.substr(0, 14)) + data),  // short format chunk
      Riff(Chunk("fmt ", pcm, 0xFFFFFFF0u) + data),   // chunk past the end
      Riff(Chunk("fmt ", pcm) + Chunk("data", "")),   // no whole frame
      Riff(Chunk("fmt ", pcm) + Chunk("data", "a")),
  };
  for (const std::string& bytes : cases) {
    WaveSound w;
    EXPECT_EQ(Parse(bytes, &w), 0) << ::testing::PrintToString(bytes);
  }
  WaveSound w;
  EXPECT_EQ(ParseWave(nullptr, 0, &w), 0);
}

// The frames are counted in blocks: a block alignment of zero, or one that
// is not channels x bits / 8, is refused rather than divided by or trusted.
TEST(ParseWave, RefusesABlockAlignmentThatDoesNotMatchTheFormat) {
  struct Case {
    uint32_t channels, bits, blockAlign;
    int accepted;
  };
  const Case cases[] = {
      {1, 16, 2, 1}, {2, 16, 4, 1}, {1, 8, 1, 1},  {2, 8, 2, 1},  {1, 16, 0, 0},
      {1, 8, 0, 0},  {2, 16, 0, 0}, {1, 16, 1, 0}, {1, 16, 4, 0}, {2, 16, 2, 0},
      {1, 8, 2, 0},  {2, 8, 1, 0},  {2, 16, 3, 0},
  };
  // 48 bytes divide evenly by the accepted alignments 1, 2 and 4, so the expected count has no
  // remainder: 16-bit stereo gives 48 / 4 = 12 frames.
  const std::string samples(48, '\5');
  for (const Case& c : cases) {
    const std::string wave = Riff(Chunk("fmt ", FormatAligned(c.channels, c.bits, c.blockAlign)) +
                                  Chunk("data", samples));
    WaveSound w{};
    ASSERT_EQ(Parse(wave, &w), c.accepted)
        << c.channels << " channels, " << c.bits << " bits, block " << c.blockAlign;
    if (c.accepted) {
      EXPECT_EQ(w.frames, samples.size() / c.blockAlign);
    }
  }
}

TEST(ParseWave, EveryTruncationStaysInsideTheBytes) {
  const std::string wave = Riff(Chunk("fmt ", Format(1, 1, 11025, 16)) + Chunk("LIST", "x") +
                                std::string(1, '\0') + Chunk("data", std::string(40, '\2')));
  // Takes each prefix from no bytes to the whole file. A cut inside the samples may still parse,
  // with fewer frames than the full 40 / 2 = 20; the checks in Parse hold it inside the bytes.
  for (size_t size = 0; size <= wave.size(); ++size) {
    WaveSound w;
    const int ok = Parse(wave.substr(0, size), &w);
    if (ok) {
      EXPECT_LE(w.frames, 20u);
    }
  }
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A known start time makes the logged times exact. The reset empties the log and takes off an
    // observer left by an earlier test.
    HeadlessClockSet(1000);
    HeadlessSoundReset();
  }
};

TEST_F(SoundPlayerTest, AnIdTheProgramDoesNotHoldPlaysNothing) {
  EXPECT_EQ(SoundPlayResource(200), 0);
  EXPECT_EQ(HeadlessSoundPlayingId(), 0);
  // A missing sound is logged but does not occupy the player, so the next request plays at once.
  EXPECT_EQ(SoundPlayResource(137), 1);  // nothing was left playing
  ASSERT_EQ(HeadlessSoundCount(), 2);
  EXPECT_EQ(HeadlessSoundAt(0)->id, 200);
  EXPECT_EQ(HeadlessSoundAt(0)->outcome, SoundMissing);
  EXPECT_EQ(HeadlessSoundAt(1)->outcome, SoundPlayed);
}

TEST_F(SoundPlayerTest, PlaysForTheLengthOfItsWaveThenTakesTheNext) {
  ASSERT_EQ(SoundPlayResource(129), 1);  // 82 ms at 11025 Hz
  HeadlessClockAdvance(81);
  EXPECT_EQ(HeadlessSoundPlayingId(), 129);
  EXPECT_EQ(SoundPlayResource(137), 0);
  // While a sound plays, a missing id is logged as dropped, not as missing: being busy decides
  // first.
  EXPECT_EQ(SoundPlayResource(200), 0);
  HeadlessClockAdvance(1);
  EXPECT_EQ(HeadlessSoundPlayingId(), 0);
  EXPECT_EQ(SoundPlayResource(137), 1);
  ASSERT_EQ(HeadlessSoundCount(), 4);
  EXPECT_EQ(HeadlessSoundAt(1)->outcome, SoundDropped);
  EXPECT_EQ(HeadlessSoundAt(2)->outcome, SoundDropped);
  // Started at 1000, then 81 + 1 ms on: the sound ends exactly at 1082, and the next may start in
  // that same millisecond.
  EXPECT_EQ(HeadlessSoundAt(3)->time, 1082u);
}

TEST_F(SoundPlayerTest, ALongSoundPlaysOnAcrossTheClocksWrap) {
  // 4096 ms before the 32-bit clock wraps, so the 5930 ms sound ends at 1834 after the wrap.
  // Comparing plain times would take it as over at once, as that end is a smaller number than the
  // start.
  HeadlessClockSet(0xFFFFF000u);
  ASSERT_EQ(SoundPlayResource(135), 1);
  HeadlessClockAdvance(5929);
  EXPECT_EQ(HeadlessSoundPlayingId(), 135);
  HeadlessClockAdvance(1);
  EXPECT_EQ(HeadlessSoundPlayingId(), 0);
}

TEST_F(SoundPlayerTest, LogKeepsTheFirstRequestsAndCountsThemAll) {
  // Three requests more than the log holds: the count goes on, while reading past the last kept
  // record gives null.
  for (int i = 0; i < HeadlessSoundLogSize + 3; ++i) SoundPlayResource(200);
  EXPECT_EQ(HeadlessSoundCount(), HeadlessSoundLogSize + 3);
  EXPECT_NE(HeadlessSoundAt(HeadlessSoundLogSize - 1), nullptr);
  EXPECT_EQ(HeadlessSoundAt(HeadlessSoundLogSize), nullptr);
  EXPECT_EQ(HeadlessSoundAt(-1), nullptr);
}

std::vector<HeadlessSoundRecord> observed;
// Keeps copies, so the records can still be checked after the log is reset.
void NoteSound(const HeadlessSoundRecord& record) { observed.push_back(record); }

TEST_F(SoundPlayerTest, TheObserverSeesEachRequestAsItIsMadeUntilReset) {
  observed.clear();
  HeadlessSetSoundObserver(NoteSound);
  SoundPlayResource(129);
  SoundPlayResource(137);
  ASSERT_EQ(observed.size(), 2u);
  EXPECT_EQ(observed[0].id, 129);
  EXPECT_EQ(observed[0].outcome, SoundPlayed);
  EXPECT_EQ(observed[0].time, 1000u);
  EXPECT_EQ(observed[1].outcome, SoundDropped);
  // The reset also takes off the observer, so the request after it leaves the two noted records as
  // they are.
  HeadlessSoundReset();
  SoundPlayResource(200);
  EXPECT_EQ(observed.size(), 2u);
}

}  // namespace
