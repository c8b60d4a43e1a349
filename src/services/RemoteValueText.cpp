/*
 * Turns remote texts into numbers. Both parsers trim the text, strip a leading plus and let
 * ParseWhole convert the rest; the float one first checks the text against its own grammar.
 */
#include "services/RemoteValueText.h"

#include <cmath>
#include <string>

#include "persistence/ParseWhole.h"
#include "platform/sdk/remote/RemoteConfigValue.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits; how many there were.
size_t SkipDigits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

void SkipSign(std::string_view text, size_t& at) {
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
}

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits]
bool IsFloatText(std::string_view text) {
  size_t at = 0;
  SkipSign(text, at);
  size_t digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += SkipDigits(text, at);
  }
  // A digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    SkipSign(text, at);
    if (SkipDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

// from_chars takes no leading plus sign.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

int ParseInvariantInt(std::string_view text) {
  text = engine::TrimWhiteSpace(text);
  const bool plus = !text.empty() && text.front() == '+';
  text = WithoutPlus(text);
  // Without this test "+-5" would lose its plus and read as -5.
  if (plus && !text.empty() && text.front() == '-') return 0;
  return ParseWhole<int>(text).value_or(0);
}

float ParseInvariantFloat(std::string_view text) {
  std::string dotted(engine::TrimWhiteSpace(text));
  // A thousands separator is not understood: "1,234.5" becomes "1.234.5" and reads as 0.
  for (char& c : dotted)
    if (c == ',') c = '.';
  // Keeps out words such as "inf" and "nan", which from_chars accepts.
  if (!IsFloatText(dotted)) return 0;
  const float value = ParseWhole<float>(WithoutPlus(dotted)).value_or(0);
  return std::isfinite(value) ? value : 0;
}
