// Linux audio output: ALSA's "default" PCM, so that a desktop sound server plays the tones.
// It is opened non-blocking with room for several tones, so a write never holds the game up;
// a device that fails while the game runs is recovered when ALSA allows and otherwise given
// up quietly (the tones fall silent, their pauses stay). The beep is the X server's bell.
#include <alsa/asoundlib.h>

#include <FL/Fl.H>
#include <FL/x.H>

#include <cerrno>
#include <vector>

#include "platform/Audio.h"

namespace platform {
namespace {

constexpr unsigned kRate = 44100;
constexpr unsigned kChannels = 2;
constexpr int kFrameBytes = 4;
constexpr snd_pcm_uframes_t kToneFrames = kAudioBufferBytes / kFrameBytes;
// About four tones of device buffer: the game writes one tone every 50 ms or more, so a
// write finds room without waiting.
constexpr unsigned kLatencyMicroseconds = 200000;

// ALSA and its plugins report through this handler; a missing or failing device is not
// worth a line on the player's terminal.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

class AlsaAudioOutput : public AudioOutput {
 public:
  ~AlsaAudioOutput() override { close(); }

  bool open() override {
    snd_lib_error_set_handler(quietAlsa);
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
      pcm_ = nullptr;
      return false;
    }
    if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           kChannels, kRate, 1, kLatencyMicroseconds) < 0 ||
        !startOnFirstFrame()) {
      dropDevice();
      return false;
    }
    buffer_.assign(kAudioBufferBytes, 0);
    return true;
  }

  unsigned char* buffer() override { return buffer_.empty() ? nullptr : buffer_.data(); }

  void start() override {
    if (pcm_ == nullptr || buffer_.empty()) return;
    const unsigned char* frames = buffer_.data();
    snd_pcm_uframes_t left = kToneFrames;
    // Bounded: a device that keeps failing costs a few calls per tone, never a hang.
    for (int attempt = 0; attempt < 4 && left > 0; ++attempt) {
      const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, frames, left);
      if (written > 0) {
        frames += written * kFrameBytes;
        left -= static_cast<snd_pcm_uframes_t>(written);
        continue;
      }
      // Full: rather cut the tone short than wait for room.
      if (written == 0 || written == -EAGAIN) return;
      switch (recover(static_cast<int>(written))) {
        case Recovery::kRetry:
          continue;
        case Recovery::kSkip:
          return;
        case Recovery::kLost:
          dropDevice();
          return;
      }
    }
  }

  void close() override {
    dropDevice();
    std::vector<unsigned char>().swap(buffer_);
  }

  // The bell takes the tone's pitch and length for one ring; the player's own bell settings
  // are put back at once. The server rings it while the game goes on.
  void beep(int frequency, int milliseconds) override {
    if (Display* display = bellDisplay()) {
      XKeyboardState previous;
      XGetKeyboardControl(display, &previous);
      XKeyboardControl bell;
      bell.bell_pitch = frequency;
      bell.bell_duration = milliseconds;
      XChangeKeyboardControl(display, KBBellPitch | KBBellDuration, &bell);
      XBell(display, 0);
      bell.bell_pitch = static_cast<int>(previous.bell_pitch);
      bell.bell_duration = static_cast<int>(previous.bell_duration);
      XChangeKeyboardControl(display, KBBellPitch | KBBellDuration, &bell);
      XFlush(display);
    }
  }

 private:
  enum class Recovery { kRetry, kSkip, kLost };

  // Without a running stream, the first frames written start it; ALSA's default would wait
  // for a full device buffer, which one tone never fills.
  bool startOnFirstFrame() {
    snd_pcm_sw_params_t* params;
    snd_pcm_sw_params_alloca(&params);
    return snd_pcm_sw_params_current(pcm_, params) >= 0 &&
           snd_pcm_sw_params_set_start_threshold(pcm_, params, 1) >= 0 &&
           snd_pcm_sw_params(pcm_, params) >= 0;
  }

  // Not ALSA's snd_pcm_recover: after a suspend it sleeps until the device resumes.
  Recovery recover(int error) {
    switch (error) {
      case -EINTR:
        return Recovery::kRetry;
      case -EPIPE:  // underrun: the stream ran dry between two tones
        return snd_pcm_prepare(pcm_) >= 0 ? Recovery::kRetry : Recovery::kLost;
      case -ESTRPIPE:  // suspended; try again with the next tone if it will not resume yet
        if (snd_pcm_resume(pcm_) == 0 || snd_pcm_prepare(pcm_) >= 0) return Recovery::kRetry;
        return Recovery::kSkip;
      default:  // unplugged, server gone, or anything else ALSA cannot mend
        return Recovery::kLost;
    }
  }

  // The buffer stays: the player keeps copying tones into it.
  void dropDevice() {
    if (pcm_ == nullptr) return;
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }

  // The toolkit's own connection, opened here only when a display can be had at all: the
  // toolkit ends the program when it cannot open one.
  Display* bellDisplay() {
    if (fl_display == nullptr && !display_probed_) {
      display_probed_ = true;
      if (Display* probe = XOpenDisplay(nullptr)) {
        XCloseDisplay(probe);
        fl_open_display();
      }
    }
    return fl_display;
  }

  snd_pcm_t* pcm_ = nullptr;
  std::vector<unsigned char> buffer_;
  bool display_probed_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> makePlatformAudioOutput() {
  return std::make_unique<AlsaAudioOutput>();
}

}  // namespace platform
