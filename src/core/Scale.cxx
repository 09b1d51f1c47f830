// The scale's rules: rounding a screen's dots per inch to a quarter, and reading a factor
// from sudoku.ini in the C form (std::from_chars, which no locale changes).
#include "core/Scale.h"

#include <charconv>
#include <cmath>

#include "core/IniText.h"

namespace core {

int Scale::px(int natural) const { return static_cast<int>(std::floor(natural * factor_ + 0.5)); }

Scale scaleOfDpi(double dpi) {
  if (!(dpi > 0)) return Scale();
  // Below 1.125 the nearest quarter is 1 or less, which a Scale takes as 1.
  const double quarters = std::floor(dpi / 96 * 4 + 0.5) / 4;
  return Scale(quarters < kMaxScale ? quarters : kMaxScale);
}

std::optional<double> parseDecimal(std::string_view text) {
  auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Digits, at most one '.', and at least one digit: from_chars alone would also take "inf",
  // "nan", an exponent or a sign.
  int digits = 0, dots = 0;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9')
      ++digits;
    else if (ch == '.')
      ++dots;
    else
      return std::nullopt;
  }
  if (digits == 0 || dots > 1) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "2." is read as far as the "2", the '.' left over.
  if (error != std::errc() || text.substr(static_cast<std::size_t>(end - text.data())).find_first_not_of('.') !=
                                  std::string_view::npos)
    return std::nullopt;
  return value;
}

std::optional<double> iniScale(const std::string& iniText) {
  char value[64];
  if (iniString(iniText, "user", "Scale", value, sizeof value - 1) == 0) return std::nullopt;
  const std::optional<double> factor = parseDecimal(value);
  if (!factor || *factor < 1 || *factor > kMaxScale) return std::nullopt;
  return factor;
}

Scale chooseScale(double dpi, const std::string& iniText) {
  if (const std::optional<double> factor = iniScale(iniText)) return Scale(*factor);
  return scaleOfDpi(dpi);
}

}  // namespace core
