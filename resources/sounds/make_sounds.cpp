// Synthesises the game's ten sounds as RIFF/WAVE files (PCM, mono, 16-bit)
// and lists them in a manifest for pack_resources:
//
//   make_sounds OUT_DIR
//
// Every sound is built from a few plain voices (bells, brass, noise bursts)
// mixed into a buffer, faded in and out over a few milliseconds so that it
// starts and ends at rest, and scaled to a fixed peak below full scale. The
// only randomness is a fixed-seed generator, so the files are the same on
// every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Buffer {
  int rate;
  std::vector<double> samples;
};

Buffer MakeBuffer(int rate, int ms) {
  return {rate, std::vector<double>(static_cast<size_t>(int64_t{rate} * ms / 1000), 0.0)};
}

// Equal-tempered note: 0 is A4 (440 Hz), one step a semitone.
double Note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27;
constexpr int G3 = -14, D3 = -19, G4 = -2, C4 = -9, E4 = -5;

// The fixed-seed generator of the noise and the coin jingles.
struct Noise {
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

// A struck bell: partials at the given frequency ratios, each decaying
// exponentially (higher partials faster), with a 2 ms attack.
struct Bell {
  double frequency;
  double amplitude;
  double decaySeconds;  // time for the fundamental to fall to 1/e
};

void AddBell(Buffer& b, double startSeconds, const Bell& bell) {
  static constexpr double Ratios[] = {1.0, 2.0, 3.01, 4.2};
  static constexpr double Levels[] = {1.0, 0.45, 0.18, 0.08};
  const size_t start = static_cast<size_t>(startSeconds * b.rate);
  for (size_t i = start; i < b.samples.size(); ++i) {
    const double t = static_cast<double>(i - start) / b.rate;
    const double attack = std::min(1.0, t / 0.002);
    double sum = 0.0;
    for (int p = 0; p < 4; ++p) {
      const double f = bell.frequency * Ratios[p];
      if (f >= b.rate * 0.45) continue;
      sum += Levels[p] * std::exp(-t * (1.0 + p) / bell.decaySeconds) * std::sin(2.0 * Pi * f * t);
    }
    b.samples[i] += bell.amplitude * attack * sum;
  }
}

// A brass-like tone: harmonics falling as 1/n, a swell, a gentle vibrato and
// a release, lasting holdSeconds.
void AddBrass(Buffer& b, double startSeconds, double holdSeconds, double frequency,
              double amplitude) {
  const double release = 0.08;
  const size_t start = static_cast<size_t>(startSeconds * b.rate);
  const size_t end =
      std::min(b.samples.size(), start + static_cast<size_t>((holdSeconds + release) * b.rate));
  double phase = 0.0;
  for (size_t i = start; i < end; ++i) {
    const double t = static_cast<double>(i - start) / b.rate;
    double envelope = std::min(1.0, t / 0.03);
    if (t > holdSeconds) envelope *= 1.0 - (t - holdSeconds) / release;
    const double vibrato = 1.0 + 0.004 * std::sin(2.0 * Pi * 5.5 * t) * std::min(1.0, t / 0.2);
    phase += 2.0 * Pi * frequency * vibrato / b.rate;
    double sum = 0.0;
    for (int n = 1; n <= 8 && n * frequency < b.rate * 0.45; ++n) sum += std::sin(n * phase) / n;
    b.samples[i] += amplitude * envelope * sum;
  }
}

// A burst of noise through a one-pole filter (brightness 0..1), decaying
// exponentially.
void AddNoiseBurst(Buffer& b, double startSeconds, double decaySeconds, double brightness,
                   double amplitude, uint32_t seed) {
  Noise noise{seed};
  double low = 0.0;
  const size_t start = static_cast<size_t>(startSeconds * b.rate);
  for (size_t i = start; i < b.samples.size(); ++i) {
    const double t = static_cast<double>(i - start) / b.rate;
    const double white = noise.Next();
    low += (1.0 - brightness) * (white - low);
    b.samples[i] += amplitude * std::exp(-t / decaySeconds) * (white - low);
  }
}

// A sine whose pitch glides from one frequency to another over the sound.
void AddGlide(Buffer& b, double from, double to, double amplitude) {
  double phase = 0.0;
  const double n = static_cast<double>(b.samples.size());
  for (size_t i = 0; i < b.samples.size(); ++i) {
    const double x = i / n;
    phase += 2.0 * Pi * (from + (to - from) * x) / b.rate;
    const double tone = std::sin(phase) + std::sin(3 * phase) / 9 + std::sin(2 * phase) * 0.3;
    b.samples[i] += amplitude * (1.0 - 0.6 * x) * tone;
  }
}

// Coins falling on the tray: short high bells at seeded random times.
void AddCoins(Buffer& b, double startSeconds, double endSeconds, int count, uint32_t seed) {
  Noise noise{seed};
  for (int k = 0; k < count; ++k) {
    const double when = startSeconds + (endSeconds - startSeconds) * (noise.Next() + 1.0) / 2.0;
    const double pitch = Note(C7) * (1.0 + 0.25 * (noise.Next() + 1.0));
    AddBell(b, when, {pitch, 0.12, 0.05});
  }
}

void AddArpeggio(Buffer& b, double startSeconds, double stepSeconds, const std::vector<int>& notes,
                 double amplitude, double decaySeconds) {
  for (size_t k = 0; k < notes.size(); ++k) {
    AddBell(b, startSeconds + k * stepSeconds, {Note(notes[k]), amplitude, decaySeconds});
  }
}

// Fades the ends over fadeMs so that the sound starts and stops at rest, and
// scales it to the given peak (a fraction of full scale).
void Finish(Buffer& b, double fadeMs, double peak) {
  const size_t n = b.samples.size();
  const size_t fade = std::min(n / 4, static_cast<size_t>(fadeMs * b.rate / 1000.0));
  for (size_t i = 0; i < fade; ++i) {
    const double gain = 0.5 - 0.5 * std::cos(Pi * i / fade);
    b.samples[i] *= gain;
    b.samples[n - 1 - i] *= gain;
  }
  double top = 0.0;
  for (double s : b.samples) top = std::max(top, std::fabs(s));
  if (top > 0.0) {
    for (double& s : b.samples) s *= peak / top;
  }
}

Buffer ButtonClick() {
  Buffer b = MakeBuffer(11025, 82);
  AddNoiseBurst(b, 0.0, 0.003, 0.3, 0.6, 129);
  AddBell(b, 0.0, {2400.0, 0.5, 0.004});
  AddBell(b, 0.001, {620.0, 0.8, 0.014});
  Finish(b, 1.0, 0.6);
  return b;
}

Buffer CardSnap() {
  Buffer b = MakeBuffer(11025, 31);
  AddNoiseBurst(b, 0.0, 0.006, 0.2, 1.0, 137);
  AddBell(b, 0.0, {1150.0, 0.35, 0.008});
  Finish(b, 1.0, 0.55);
  return b;
}

Buffer HoldChime() {
  Buffer b = MakeBuffer(11025, 157);
  AddBell(b, 0.0, {Note(E6), 1.0, 0.05});
  AddBell(b, 0.0, {Note(E6) * 2.76, 0.12, 0.02});
  Finish(b, 3.0, 0.45);
  return b;
}

Buffer NewGameJingle() {
  Buffer b = MakeBuffer(11025, 402);
  AddArpeggio(b, 0.0, 0.07, {C6, E6, G6}, 0.8, 0.07);
  AddBell(b, 0.21, {Note(C7), 1.0, 0.1});
  AddBell(b, 0.21, {Note(G6), 0.5, 0.1});
  Finish(b, 4.0, 0.7);
  return b;
}

Buffer LosingTone() {
  Buffer b = MakeBuffer(22050, 293);
  AddGlide(b, Note(G3), Note(D3), 1.0);
  Finish(b, 15.0, 0.4);
  return b;
}

Buffer JacksOrBetterChime() {
  Buffer b = MakeBuffer(22050, 1859);
  AddArpeggio(b, 0.0, 0.09, {C5, E5, G5, C6}, 0.8, 0.35);
  AddBell(b, 0.36, {Note(E6), 0.5, 0.4});
  Finish(b, 20.0, 0.7);
  return b;
}

Buffer TwoPairsChime() {
  Buffer b = MakeBuffer(22050, 2346);
  AddArpeggio(b, 0.0, 0.08, {C5, E5, G5, C6, E6}, 0.8, 0.4);
  AddArpeggio(b, 0.5, 0.0, {C6, E6, G6}, 0.45, 0.5);
  AddCoins(b, 0.5, 1.2, 6, 131);
  Finish(b, 20.0, 0.72);
  return b;
}

Buffer StraightChime() {
  Buffer b = MakeBuffer(22050, 3002);
  AddArpeggio(b, 0.0, 0.07, {C5, E5, G5, C6, E6, G6, C7}, 0.75, 0.45);
  for (int k = 0; k < 8; ++k) AddBell(b, 0.6 + k * 0.09, {Note(k % 2 ? C7 : G6), 0.35, 0.2});
  AddArpeggio(b, 1.4, 0.0, {C5, G5, C6, E6}, 0.4, 0.6);
  AddCoins(b, 0.6, 2.0, 14, 132);
  Finish(b, 25.0, 0.74);
  return b;
}

Buffer FourOfAKindFanfare() {
  Buffer b = MakeBuffer(22050, 3599);
  AddBrass(b, 0.0, 0.12, Note(G4), 0.35);
  AddBrass(b, 0.15, 0.12, Note(C5), 0.35);
  AddBrass(b, 0.30, 0.12, Note(E5), 0.35);
  AddBrass(b, 0.45, 0.9, Note(G5), 0.35);
  AddBrass(b, 0.45, 0.9, Note(C5), 0.25);
  AddArpeggio(b, 0.45, 0.06, {C6, E6, G6, C7, G6, E6, C6, E6, G6, C7}, 0.4, 0.35);
  AddArpeggio(b, 1.6, 0.0, {C5, E5, G5, C6}, 0.35, 0.7);
  AddCoins(b, 0.5, 2.8, 26, 134);
  Finish(b, 30.0, 0.76);
  return b;
}

Buffer RoyalFlushFanfare() {
  Buffer b = MakeBuffer(22050, 5930);
  // The call: a rising brass motif answered a fourth higher.
  const int call[] = {G4, C5, E5, G5};
  for (int k = 0; k < 4; ++k) AddBrass(b, k * 0.16, 0.12, Note(call[k]), 0.3);
  AddBrass(b, 0.64, 0.5, Note(E5), 0.3);
  AddBrass(b, 0.64, 0.5, Note(C5), 0.22);
  const int answer[] = {C5, E5, G5, C6};
  for (int k = 0; k < 4; ++k) AddBrass(b, 1.3 + k * 0.16, 0.12, Note(answer[k]), 0.3);
  // The final chord, held, with bells running over it.
  AddBrass(b, 1.94, 2.6, Note(C6), 0.22);
  AddBrass(b, 1.94, 2.6, Note(G5), 0.2);
  AddBrass(b, 1.94, 2.6, Note(E5), 0.2);
  AddBrass(b, 1.94, 2.6, Note(C4), 0.18);
  AddBrass(b, 1.94, 2.6, Note(E4), 0.12);
  for (int run = 0; run < 3; ++run) {
    AddArpeggio(b, 2.0 + run * 0.8, 0.05, {C6, D5 + 12, E6, G6, A5 + 12, C7}, 0.25, 0.3);
  }
  AddArpeggio(b, 4.6, 0.0, {C5, E5, G5, C6, E6}, 0.3, 0.9);
  AddCoins(b, 0.7, 5.0, 60, 135);
  Finish(b, 40.0, 0.78);
  return b;
}

void PutLe16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void PutLe32(std::string& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// The canonical 44-byte header: RIFF, a 16-byte PCM format chunk, the data.
std::string WaveFile(const Buffer& b) {
  const uint32_t dataBytes = static_cast<uint32_t>(b.samples.size() * 2);
  std::string out = "RIFF";
  PutLe32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, static_cast<uint32_t>(b.rate));
  PutLe32(out, static_cast<uint32_t>(b.rate) * 2);
  PutLe16(out, 2);
  PutLe16(out, 16);
  out += "data";
  PutLe32(out, dataBytes);
  for (double s : b.samples) {
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    PutLe16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}

struct SoundEntry {
  int id;
  Buffer (*make)();
};

constexpr SoundEntry Sounds[] = {
    {129, ButtonClick},   {130, JacksOrBetterChime}, {131, TwoPairsChime},     {132, StraightChime},
    {133, NewGameJingle}, {134, FourOfAKindFanfare}, {135, RoyalFlushFanfare}, {136, HoldChime},
    {137, CardSnap},      {2012, LosingTone},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUT_DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  fs::create_directories(dir);
  std::string manifest;
  for (const SoundEntry& sound : Sounds) {
    const std::string name = "sound_" + std::to_string(sound.id) + ".wav";
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out << WaveFile(sound.make());
    if (!out) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", name.c_str());
      return 1;
    }
    manifest += "wave " + std::to_string(sound.id) + " " + name + "\n";
  }
  std::ofstream list(dir / "manifest.txt", std::ios::trunc);
  list << manifest;
  return list ? 0 : 1;
}
