// Tone synthesis. The arithmetic is kept in exactly this order and precision because the
// samples are compared bit for bit; the envelope's release deliberately ends near 0.8.
#include "core/Tones.h"

#include <cmath>

namespace core {

void synthesizeTone(int frequency, int frames, std::int16_t* stereo) {
  const int attack = frames / 10;
  const int release = frames * 4 / 5;
  for (int j = 0; j < frames; ++j) {
    // Periods elapsed since the start of the tone.
    const double x = frequency * 0.05 * j / frames;
    const double w = x + 0.5 * std::sin(6.283185307179586 * x) - std::trunc(x) - 0.5;
    double a = w * 32767;
    if (j < attack) {
      a = a * j / attack;
    } else if (j > release) {
      a = a * (frames - j + release) / frames;
    }
    const auto sample = static_cast<std::int16_t>(static_cast<int>(a));
    stereo[2 * j] = sample;
    stereo[2 * j + 1] = sample;
  }
}

}  // namespace core
