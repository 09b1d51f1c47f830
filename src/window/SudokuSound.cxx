// The tone player. The tone tables are class-wide and shared by every player alive (there is
// one per game, but tests make more); the last player to go frees them.
#include "window/SudokuSound.h"

#include <cstring>

#include "core/Tones.h"
#include "platform/Audio.h"

namespace {
static_assert(platform::kAudioBufferBytes == core::kToneBytes, "the buffer holds one tone");

// A tone and the time the clock leaves before the next are both this long, so the tones of a
// sequence follow one another without waiting for the device.
constexpr int kToneMilliseconds = 50;

int players_alive = 0;
}  // namespace

const int SudokuSound::frequencies[9] = {
    core::kToneFrequencies[0], core::kToneFrequencies[1], core::kToneFrequencies[2],
    core::kToneFrequencies[3], core::kToneFrequencies[4], core::kToneFrequencies[5],
    core::kToneFrequencies[6], core::kToneFrequencies[7], core::kToneFrequencies[8]};
std::int16_t* SudokuSound::sample_data[9] = {};
int SudokuSound::sample_size = 0;

SudokuSound::SudokuSound(Opening opening)
    : audio_(platform::makeAudioOutput()), buffer_(nullptr), soundon_(1), opened_(false) {
  ++players_alive;
  sample_size = 0;
  if (opening == kNow) openDevice();
}

void SudokuSound::openDevice() {
  if (opened_) return;
  opened_ = true;
  if (!audio_->open()) return;
  buffer_ = audio_->buffer();
  if (buffer_ == nullptr) return;

  sample_size = core::kToneFrames;
  for (int i = 0; i < 9; ++i) {
    if (sample_data[i] != nullptr) continue;
    sample_data[i] = new std::int16_t[2 * sample_size];
    core::synthesizeTone(frequencies[i], sample_size, sample_data[i]);
  }
}

SudokuSound::~SudokuSound() {
  if (buffer_ != nullptr) audio_->close();
  if (--players_alive > 0) return;
  for (std::int16_t*& tone : sample_data) {
    delete[] tone;
    tone = nullptr;
  }
  sample_size = 0;
}

void SudokuSound::play(char note) {
  if (!soundon_) return;
  openDevice();
  const int i = note - 'A';
  if (i < 0 || i > 8) return;
  if (sample_size != 0 && buffer_ != nullptr) {
    std::memcpy(buffer_, sample_data[i], sample_size * 4);
    audio_->start();
  } else {
    audio_->beep(frequencies[i], kToneMilliseconds);
  }
}

double SudokuSound::toneSeconds() const {
  return soundon_ && audio_->realTime() ? kToneMilliseconds / 1000.0 : 0.0;
}
