// Windows audio output: the default wave-output device, one wave header and one output
// buffer in movable shared global memory, and Beep as the fallback (it sounds before it returns).
// The header's size is that of the platform's own record: 32 bytes in a 32-bit build,
// larger in a 64-bit one. Compiled only on Windows.
#include <windows.h>
#include <mmsystem.h>

#include <cstring>

#include "platform/Audio.h"

namespace platform {
namespace {

constexpr UINT kGlobalMoveableShare = 0x2002;  // GMEM_MOVEABLE | GMEM_SHARE
constexpr UINT kHeaderBytes = sizeof(WAVEHDR);

class WaveOutAudioOutput : public AudioOutput {
 public:
  ~WaveOutAudioOutput() override { close(); }

  bool open() override {
    WAVEFORMATEX format;
    std::memset(&format, 0, sizeof format);
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = 44100;
    format.nAvgBytesPerSec = 176400;
    format.nBlockAlign = 4;
    format.wBitsPerSample = 16;
    format.cbSize = 18;

    buffer_mem_ = GlobalAlloc(kGlobalMoveableShare, kAudioBufferBytes);
    if (buffer_mem_ == nullptr) return false;
    buffer_ = static_cast<unsigned char*>(GlobalLock(buffer_mem_));

    header_mem_ = GlobalAlloc(kGlobalMoveableShare, kHeaderBytes);
    if (header_mem_ == nullptr) return false;
    header_ = static_cast<WAVEHDR*>(GlobalLock(header_mem_));
    header_->lpData = reinterpret_cast<LPSTR>(buffer_);
    header_->dwBufferLength = kAudioBufferBytes;
    header_->dwFlags = 0;
    header_->dwLoops = 0;

    if (waveOutOpen(&waveout_, WAVE_MAPPER, &format, 0, 0, WAVE_ALLOWSYNC) != 0) return false;
    opened_ = true;
    waveOutPrepareHeader(waveout_, header_, kHeaderBytes);
    return true;
  }

  unsigned char* buffer() override { return opened_ ? buffer_ : nullptr; }

  void start() override {
    if (opened_) waveOutWrite(waveout_, header_, kHeaderBytes);
  }

  // Also releases the blocks of an opening that failed half way.
  void close() override {
    if (opened_) {
      waveOutClose(waveout_);
      opened_ = false;
    }
    release(header_mem_);
    header_ = nullptr;
    release(buffer_mem_);
    buffer_ = nullptr;
  }

  void beep(int frequency, int milliseconds) override {
    Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(milliseconds));
  }

 private:
  static void release(HGLOBAL& block) {
    if (block == nullptr) return;
    GlobalUnlock(block);
    GlobalFree(block);
    block = nullptr;
  }

  HWAVEOUT waveout_ = nullptr;
  HGLOBAL header_mem_ = nullptr;
  WAVEHDR* header_ = nullptr;
  HGLOBAL buffer_mem_ = nullptr;
  unsigned char* buffer_ = nullptr;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> makePlatformAudioOutput() {
  return std::make_unique<WaveOutAudioOutput>();
}

}  // namespace platform
