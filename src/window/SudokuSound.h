// The tone player: nine short tones, one per cell value, made once at start-up and played
// through the platform's audio output, or as a beep at the tone's pitch when there is none.
// A tone starts and the call returns: the window's clock leaves toneSeconds() before the next
// step of an animation, so the board is drawn and the player's input taken in between.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class AudioOutput;
}

class SudokuSound {
 public:
  // When the device is opened and the tones are made: at construction, or at the first tone
  // (or openDevice()), so that a window can show before the audio system answers.
  enum Opening { kNow, kLater };
  explicit SudokuSound(Opening opening = kNow);
  virtual ~SudokuSound();
  SudokuSound(const SudokuSound&) = delete;
  SudokuSound& operator=(const SudokuSound&) = delete;

  // Starts the tone of value note - 64 ('A' is 1 ... 'I' is 9); with sound off, nothing.
  void play(char note);
  // How long a tone lasts: the time between two steps of an animation. None with sound off
  // (an animation then shows at once) or on an output that takes no time (tests).
  double toneSeconds() const;
  void soundon(int on) { soundon_ = on; }
  // Opens the device and makes the tones, once; later calls do nothing.
  void openDevice();
  int soundonGet() const { return soundon_; }

  // Pitch in Hz of the tone of value i + 1.
  static const int frequencies[9];
  // Tone of value i + 1: sample_size frames of left and right samples, interleaved.
  static std::int16_t* sample_data[9];
  // Frames per tone once a device is open and the tones are made; 0 selects the beep.
  static int sample_size;

 private:
  std::unique_ptr<platform::AudioOutput> audio_;  // the device, or the beep without one
  unsigned char* buffer_;                          // the device's one output buffer, or null
  int soundon_;                                    // non-zero: play() sounds
  bool opened_;                                    // openDevice() has run
};
