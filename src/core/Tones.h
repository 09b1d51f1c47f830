// The tones of the cell values: 50 ms of 16-bit stereo at 44100 Hz, a sawtooth plus a sine
// of the same pitch under a short attack and a release that stops at about 0.8, not at 0.
#pragma once

#include <cstdint>

namespace core {

constexpr int kToneRate = 44100;
// One tone: 50 ms, that is kToneRate / 20 frames of two 16-bit samples.
constexpr int kToneFrames = 2205;
constexpr int kToneBytes = kToneFrames * 4;

// Pitch in Hz of the tone of value 1..9.
constexpr int kToneFrequencies[9] = {880, 988, 1046, 1174, 1318, 1396, 1568, 1760, 1976};

// Writes frames frames of the tone of the given frequency into stereo, left and right
// interleaved (2 * frames samples). The attack takes frames / 10 frames, the release starts
// after frame frames * 4 / 5; the game always uses kToneFrames.
void synthesizeTone(int frequency, int frames, std::int16_t* stereo);

}  // namespace core
