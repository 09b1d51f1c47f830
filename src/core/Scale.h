// The size the game is drawn at: one factor over the pixel sizes of its natural layout (the
// one a 96-dpi screen shows), chosen once at start-up from the screen's dots per inch or from
// sudoku.ini's [user] Scale=. Plain rules: asking the screen is the platform's business, and
// applying the factor to the toolkit the window's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

class Scale {
 public:
  constexpr Scale() = default;
  // Any factor below 1 is taken as 1: the natural layout is the smallest.
  explicit Scale(double factor) : factor_(factor >= 1 ? factor : 1) {}

  double factor() const { return factor_; }
  bool natural() const { return factor_ == 1; }
  // A length of the natural layout at this scale, to the nearest pixel (a half rounds up):
  // the length itself at the natural scale.
  int px(int natural) const;
  // A line of the natural layout `natural` pixels wide: never thinner than a pixel.
  int line(int natural) const { return px(natural) > 0 ? px(natural) : 1; }

 private:
  double factor_ = 1;
};

// The largest factor the game takes, from the screen or from sudoku.ini.
constexpr double kMaxScale = 4;

// The scale of a screen of `dpi` dots per inch: dpi / 96 to the nearest quarter (a half
// quarter rounds up), exactly 1 below 1.125 (a screen that says 100 dpi is drawn as one of
// 96), and at most kMaxScale. A dpi that is unknown (0, negative, not a number) gives 1.
Scale scaleOfDpi(double dpi);

// A number written in the C form whatever the locale: digits with an optional '.' and
// fraction (".5" and "2." too), blanks around it allowed; no sign, exponent, comma or
// anything else. Nothing when the text is no such number.
std::optional<double> parseDecimal(std::string_view text);

// sudoku.ini's [user] Scale=: a number from 1 to kMaxScale, else nothing (the key missing,
// empty, out of range or no number).
std::optional<double> iniScale(const std::string& iniText);

// The game's scale: sudoku.ini's when it gives one, else the screen's.
Scale chooseScale(double dpi, const std::string& iniText);

}  // namespace core
