// The tones and the tone player: the synthesis against samples worked out by hand, and the
// player listened to through the recording audio output.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "window/SudokuSound.h"
#include "core/Tones.h"
#include "platform/Audio.h"

namespace {

std::vector<std::int16_t> tone(int value) {
  std::vector<std::int16_t> stereo(2 * core::kToneFrames);
  core::synthesizeTone(core::kToneFrequencies[value - 1], core::kToneFrames, stereo.data());
  return stereo;
}

struct Sample {
  int value;
  int frame;
  int expected;
};

void expectSamples(const std::vector<Sample>& table) {
  for (const Sample& s : table) {
    const std::vector<std::int16_t> stereo = tone(s.value);
    EXPECT_EQ(stereo[2 * s.frame], s.expected) << "value " << s.value << " frame " << s.frame;
  }
}

TEST(ToneSynthesis, StartsAtZeroWithTheSameSampleInBothChannels) {
  for (int value = 1; value <= 9; ++value) {
    const std::vector<std::int16_t> stereo = tone(value);
    EXPECT_EQ(stereo[0], 0) << value;
    EXPECT_EQ(stereo[1], 0) << value;
    for (int j = 0; j < core::kToneFrames; ++j) {
      ASSERT_EQ(stereo[2 * j], stereo[2 * j + 1]) << "value " << value << " frame " << j;
      ASSERT_LE(stereo[2 * j], 16383) << "value " << value << " frame " << j;
      ASSERT_GE(stereo[2 * j], -16383) << "value " << value << " frame " << j;
    }
  }
}

// x = f * 0.05 * j / 2205 (periods so far), w = x + 0.5 sin(2 pi x) - trunc(x) - 0.5,
// a = 32767 w, times j / 220 during the attack, cut toward zero.
TEST(ToneSynthesis, SamplesFollowTheWaveform) {
  expectSamples({
      // 880 Hz, j 1: x 0.019955, sin(0.125379) 0.125051, w -0.417520, a -13680.88,
      // attack 1/220: -62.19, toward zero -62 (not -63).
      {1, 1, -62},
      // 880 Hz, j 50: x 0.997732, w 0.490609, a 16075.78, attack 50/220: 3653.59.
      {1, 50, 3653},
      // 880 Hz, j 1000: x 19.954649, w 0.314093, a 10291.88.
      {1, 1000, 10291},
      // 1318 Hz, j 500: x 14.943311, w 0.268958, a 8812.94.
      {5, 500, 8812},
      // 1318 Hz, j 1000: x 29.886621, w 0.059803, a 1959.57.
      {5, 1000, 1959},
      // 1976 Hz, j 7: x 0.313651, w 0.274195, a 8984.55, attack 7/220: 285.87.
      {9, 7, 285},
      // 1976 Hz, j 1500: x 67.210884, w 0.195859, a 6417.72.
      {9, 1500, 6417},
  });
}

// The attack rises over frames 0..219 and is complete at 220; the release starts after
// 1764 at 2204/2205 and ends at 1765/2205, about 0.8, not at silence.
TEST(ToneSynthesis, EnvelopeRisesOver220FramesAndReleasesAfter1764) {
  expectSamples({
      // 880 Hz: a 7680.78 x 219/220 = 7645.87
      {1, 219, 7645},
      // a 6837.81, full
      {1, 220, 6837},
      // x exactly 35.2: a 5751.53, full
      {1, 1764, 5751},
      // a 6916.18 x 2204/2205 = 6913.05
      {1, 1765, 6913},
      // a 13680.88 x 1765/2205 = 10950.91
      {1, 2204, 10950},
      // 1318 Hz, negative samples: a -3107.57 x 219/220 = -3093.45
      {5, 219, -3093},
      // a -8195.46 x 2204/2205 = -8191.74
      {5, 1765, -8191},
      // a 192.44 x 1765/2205 = 154.04
      {5, 2204, 154},
  });
}

int checks_run = 0;
void countCheck(void*) { ++checks_run; }

class SudokuSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::useRecordingAudio(&recording_);
    checks_run = 0;
    Fl::add_check(countCheck);
  }
  void TearDown() override {
    Fl::remove_check(countCheck);
    platform::useRecordingAudio(nullptr);
  }

  platform::AudioRecording recording_;
};

TEST_F(SudokuSoundTest, SoundOffIsSilentAndImmediateWithOrWithoutDevice) {
  for (bool open_fails : {false, true}) {
    recording_.open_fails = open_fails;
    recording_.events.clear();
    checks_run = 0;
    SudokuSound sound;
    sound.soundon(0);
    EXPECT_EQ(sound.soundonGet(), 0);
    for (char note = 'A'; note <= 'I'; ++note) sound.play(note);
    EXPECT_TRUE(recording_.events.empty()) << "open fails: " << open_fails;
    // An animation with sound off shows at once: no time between its steps.
    recording_.real_time = true;
    EXPECT_EQ(sound.toneSeconds(), 0.0);

    sound.soundon(1);
    sound.play('C');
    EXPECT_EQ(recording_.events.size(), 1u);
    EXPECT_EQ(sound.toneSeconds(), 0.05);
    recording_.real_time = false;
  }
}

// A tone starts and the call returns at once, without letting the toolkit run: the window's
// clock leaves the tone's 50 ms before the next step of an animation (none on an output that
// takes no time, as a test's).
TEST_F(SudokuSoundTest, SoundOnStartsTheValuesToneAndReturns) {
  SudokuSound sound;
  EXPECT_EQ(sound.soundonGet(), 1);
  EXPECT_EQ(SudokuSound::sample_size, 2205);
  const char notes[] = {'A', 'E', 'I', 'E'};
  const auto start = std::chrono::steady_clock::now();
  for (char note : notes) sound.play(note);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  EXPECT_EQ(checks_run, 0);
  ASSERT_EQ(recording_.events.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(recording_.events[i].kind, platform::AudioEvent::kTone);
    EXPECT_EQ(recording_.events[i].value, notes[i] - 64);
  }
  EXPECT_EQ(sound.toneSeconds(), 0.0);
  recording_.real_time = true;
  EXPECT_EQ(sound.toneSeconds(), 0.05);
}

TEST_F(SudokuSoundTest, WithoutDeviceBeepsAtTheTonesPitchFor50ms) {
  recording_.open_fails = true;
  SudokuSound sound;
  EXPECT_EQ(SudokuSound::sample_size, 0);
  const int expected[9] = {880, 988, 1046, 1174, 1318, 1396, 1568, 1760, 1976};
  for (char note = 'A'; note <= 'I'; ++note) sound.play(note);

  ASSERT_EQ(recording_.events.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    const platform::AudioEvent& e = recording_.events[i];
    EXPECT_EQ(e.kind, platform::AudioEvent::kBeep) << i;
    EXPECT_EQ(e.frequency, expected[i]) << "note " << static_cast<char>('A' + i);
    EXPECT_EQ(e.milliseconds, 50) << i;
  }
}

// The tone tables are class-wide: a player going away must not take them from another.
TEST_F(SudokuSoundTest, TonesOutliveAnotherPlayer) {
  auto first = std::make_unique<SudokuSound>();
  SudokuSound second;
  first.reset();
  second.play('G');
  ASSERT_EQ(recording_.events.size(), 1u);
  EXPECT_EQ(recording_.events[0].kind, platform::AudioEvent::kTone);
  EXPECT_EQ(recording_.events[0].value, 7);
}

}  // namespace
