// The audio output behind the tone player: a device opened once for 44100 Hz, 16-bit stereo,
// one reusable buffer that holds one tone, and the system beep as the fallback when there is
// no device. Each platform has its own file; tests swap in a recording output.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

namespace platform {

// One tone: 2205 frames of 4 bytes, 50 ms.
constexpr int kAudioBufferBytes = 8820;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Opens the output for 44100 Hz, 2 channels, signed 16-bit little-endian samples.
  // False when there is no usable device; the output then only pauses and beeps.
  virtual bool open() = 0;
  // The one reusable buffer of kAudioBufferBytes bytes; null unless open() succeeded.
  virtual unsigned char* buffer() = 0;
  // Starts playing the whole buffer and returns at once.
  virtual void start() = 0;
  // Releases the device and the buffer; destruction does it too.
  virtual void close() = 0;
  // Sounds the system beep at frequency Hz for about `milliseconds`; it may return before
  // the beep has ended. Nothing here waits between tones: the game's clock spaces them.
  virtual void beep(int frequency, int milliseconds) = 0;
  // Whether a tone lasts the time it sounds; a recording's takes none, so that what tests
  // play runs at once.
  virtual bool realTime() const { return true; }
};

// The output for a new tone player: the platform's own, unless a test has chosen a recording.
std::unique_ptr<AudioOutput> makeAudioOutput();
// The platform's own output; each platform's file defines it.
std::unique_ptr<AudioOutput> makePlatformAudioOutput();

// For tests: an output that records what it is asked to do instead of doing it. Nothing
// sounds and nothing takes time: a recorded beep returns at once.
struct AudioEvent {
  enum Kind { kTone, kBeep };
  Kind kind;
  int value;         // kTone: the value 1..9 whose tone filled the buffer, 0 for anything else
  int frequency;     // kBeep
  int milliseconds;  // kBeep
  std::chrono::steady_clock::time_point at;
};

struct AudioRecording {
  bool open_fails = false;  // set before the player is made, to get the beep fallback
  bool real_time = false;   // the output claims its tones take the time they sound
  std::vector<AudioEvent> events;
};

// Every output made after this call records into *recording, which must outlive them;
// nullptr brings back the platform's output. The game never calls it.
void useRecordingAudio(AudioRecording* recording);

}  // namespace platform
