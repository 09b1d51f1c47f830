// The recording audio output that tests choose instead of the platform's, and the choice
// itself. A started buffer is logged as the value whose tone it holds, found by comparing it
// with freshly made tones, so a test sees what would really have sounded.
#include <cstring>

#include "core/Tones.h"
#include "platform/Audio.h"

namespace platform {
namespace {

AudioRecording* chosen_recording = nullptr;

const std::vector<std::int16_t>& referenceTones() {
  static const std::vector<std::int16_t> tones = [] {
    std::vector<std::int16_t> all(9 * 2 * core::kToneFrames);
    for (int i = 0; i < 9; ++i) {
      core::synthesizeTone(core::kToneFrequencies[i], core::kToneFrames,
                           all.data() + i * 2 * core::kToneFrames);
    }
    return all;
  }();
  return tones;
}

class RecordingAudioOutput : public AudioOutput {
 public:
  explicit RecordingAudioOutput(AudioRecording* recording) : recording_(recording) {}

  bool open() override {
    if (recording_->open_fails) return false;
    buffer_.assign(kAudioBufferBytes, 0);
    return true;
  }
  unsigned char* buffer() override { return buffer_.empty() ? nullptr : buffer_.data(); }
  void start() override {
    if (buffer_.empty()) return;
    int value = 0;
    const std::vector<std::int16_t>& tones = referenceTones();
    for (int i = 0; i < 9 && value == 0; ++i) {
      if (std::memcmp(buffer_.data(), tones.data() + i * 2 * core::kToneFrames,
                      kAudioBufferBytes) == 0) {
        value = i + 1;
      }
    }
    log({AudioEvent::kTone, value, 0, 0, {}});
  }
  void close() override { buffer_.clear(); }
  void beep(int frequency, int milliseconds) override {
    log({AudioEvent::kBeep, 0, frequency, milliseconds, {}});
  }
  bool realTime() const override { return recording_->real_time; }

 private:
  void log(AudioEvent event) {
    event.at = std::chrono::steady_clock::now();
    recording_->events.push_back(event);
  }

  AudioRecording* recording_;
  std::vector<unsigned char> buffer_;
};

}  // namespace

void useRecordingAudio(AudioRecording* recording) { chosen_recording = recording; }

std::unique_ptr<AudioOutput> makeAudioOutput() {
  if (chosen_recording != nullptr) return std::make_unique<RecordingAudioOutput>(chosen_recording);
  return makePlatformAudioOutput();
}

}  // namespace platform
