// The tone player: nine short tones, one per cell value, made once at start-up and played
// through the platform's audio output, or as a beep at the tone's pitch when there is none.
#pragma once

class SudokuSound {
 public:
  SudokuSound();
  virtual ~SudokuSound();

  // Plays the tone of value note - 64 ('A' is 1 ... 'I' is 9).
  void play(char note);
  void soundon(int on) { soundon_ = on; }
  int soundonGet() const { return soundon_; }

 private:
  int soundon_;
};
