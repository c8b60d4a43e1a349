/*
 * Converts words with from_chars, which ignores the locale, and accepts a word only when the
 * conversion used all of it, so "12x" fails.
 */
#include "game/ScriptWords.h"

#include <charconv>
#include <cmath>

bool ParseInt(const std::string& word, int* out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
  return ec == std::errc() && end == word.data() + word.size();
}

bool ParseDouble(const std::string& word, double* out) {
  // from_chars takes no leading '+', so it is dropped first; a lone "+" is kept and fails.
  std::string w = word.size() > 1 && word[0] == '+' ? word.substr(1) : word;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), *out);
  return ec == std::errc() && end == w.data() + w.size() && std::isfinite(*out);
}

bool Fault(std::string* error, const char* text) {
  *error = text;
  return false;
}
