// The sound player core: finds a wave resource, reads its RIFF/WAVE layout
// and hands its PCM to the backend, one sound at a time.
#pragma once

#include <cstdint>

// The playable part of a wave resource. samples points into the resource's
// bytes and holds frames whole frames.
struct WaveSound {
  int channels;         // 1 or 2
  int bitsPerSample;    // 8 or 16
  uint32_t sampleRate;  // frames per second
  const unsigned char* samples;
  uint32_t frames;
  uint32_t lengthMs;  // frames at sampleRate, rounded up to whole milliseconds
};

// Reads an uncompressed PCM RIFF/WAVE file of size bytes. Returns 1 with *out
// filled, or 0 when the bytes are no such file; never reads outside them.
// A data chunk that claims more bytes than remain is cut to what remains.
int ParseWave(const unsigned char* bytes, uint32_t size, WaveSound* out);

// What became of one request of SoundPlayResource.
enum SoundOutcome : int {
  SoundPlayed = 0,    // started
  SoundDropped = 1,   // another sound of the program still plays
  SoundMissing = 2,   // the program holds no playable wave of that id
  SoundNoDevice = 3,  // the backend could not start it
};

// Backend hooks, defined once by each backend; only the core calls them.

// 1 while the sound last started by BackendSoundStart still plays.
int BackendSoundPlaying();

// Starts playing wave in the background; returns 1, or 0 when no audio
// device can play it. The bytes live for the whole run.
int BackendSoundStart(const WaveSound& wave);

// Told of every request and its outcome, after the decision; a backend may
// record it.
void BackendSoundRequested(int id, SoundOutcome outcome);
