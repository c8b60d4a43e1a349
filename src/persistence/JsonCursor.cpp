/*
 * Steps through a compact JSON record from the front, with _rest holding the unread part. Skip,
 * Integer and String shorten _rest only when they succeed, but a field reader that fails may
 * already have consumed the name.
 */
#include "persistence/JsonCursor.h"

#include <charconv>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool JsonCursor::Skip(std::string_view literal) {
  if (!_rest.starts_with(literal)) return false;
  _rest.remove_prefix(literal.size());
  return true;
}

std::optional<int64_t> JsonCursor::Integer() {
  // Index of the first digit: 1 for "-12", 0 for "12". A lone "-" fails the size check below.
  const size_t digits = _rest.starts_with('-') ? 1 : 0;
  if (_rest.size() <= digits || !IsDigit(_rest[digits])) return std::nullopt;
  // A leading zero stands alone, as JSON has it.
  if (_rest[digits] == '0' && _rest.size() > digits + 1 && IsDigit(_rest[digits + 1]))
    return std::nullopt;
  int64_t value = 0;
  const auto read = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
  if (read.ec != std::errc()) return std::nullopt;
  // Parsing stops at the first non-digit, so "12.5" yields 12 and leaves ".5" unread.
  _rest.remove_prefix(static_cast<size_t>(read.ptr - _rest.data()));
  return value;
}

std::optional<std::string> JsonCursor::String() {
  if (!Skip("\"")) return std::nullopt;
  std::string value;
  for (size_t i = 0; i < _rest.size(); ++i) {
    char c = _rest[i];
    if (c == '"') {
      _rest.remove_prefix(i + 1);
      return value;
    }
    if (c == '\\') {
      if (++i == _rest.size()) return std::nullopt;
      c = _rest[i];
      if (c != '"' && c != '\\') return std::nullopt;
    } else if (c < 0x20 || c > 0x7e) {
      // Bytes of non-ASCII characters end here whether char is signed (below 0x20) or unsigned
      // (above 0x7e).
      return std::nullopt;
    }
    value.push_back(c);
  }
  return std::nullopt;
}

std::optional<int64_t> JsonCursor::IntegerField(std::string_view name) {
  return Key(name) ? Integer() : std::nullopt;
}

std::optional<std::string> JsonCursor::StringField(std::string_view name) {
  return Key(name) ? String() : std::nullopt;
}

bool JsonCursor::Key(std::string_view name) {
  return Skip("\"") && Skip(name) && Skip("\":");
}
