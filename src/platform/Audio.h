// The audio output behind the tone player: a device opened once for 44100 Hz, 16-bit stereo,
// one reusable buffer that holds one tone, a pause, and the system beep as the fallback when
// there is no device. Each platform has its own file; tests swap in a recording output.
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
  // Waits; the tone player always waits 50 ms, the length of a tone.
  virtual void pause(int milliseconds) = 0;
  // Sounds the system beep at frequency Hz and returns when it has sounded.
  virtual void beep(int frequency, int milliseconds) = 0;
};

// The output for a new tone player: the platform's own, unless a test has chosen a recording.
std::unique_ptr<AudioOutput> makeAudioOutput();
// The platform's own output; each platform's file defines it.
std::unique_ptr<AudioOutput> makePlatformAudioOutput();

// For tests: an output that records what it is asked to do instead of doing it. Nothing
// sounds and nothing waits: a recorded pause or beep returns at once.
struct AudioEvent {
  enum Kind { kTone, kBeep, kPause };
  Kind kind;
  int value;         // kTone: the value 1..9 whose tone filled the buffer, 0 for anything else
  int frequency;     // kBeep
  int milliseconds;  // kBeep, kPause
  std::chrono::steady_clock::time_point at;
};

struct AudioRecording {
  bool open_fails = false;  // set before the player is made, to get the beep fallback
  std::vector<AudioEvent> events;
};

// Every output made after this call records into *recording, which must outlive them;
// nullptr brings back the platform's output. The game never calls it.
void useRecordingAudio(AudioRecording* recording);

}  // namespace platform
