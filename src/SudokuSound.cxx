// Tone player (placeholder until the audio output lands): with sound on it lets the toolkit
// repaint, as every tone will.
#include "SudokuSound.h"

#include <FL/Fl.H>

SudokuSound::SudokuSound() : soundon_(1) {}
SudokuSound::~SudokuSound() = default;

void SudokuSound::play(char) {
  if (!soundon_) return;
  Fl::check();
}
