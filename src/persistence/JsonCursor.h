#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a record in exactly the form the game writes it: no spaces, the keys in the writer's
// order, integers in plain notation, and strings of printable ASCII whose only escapes are \"
// and \\. Reading it so is much cheaper than building a JSON document. Any other form makes a
// step fail, and the caller then reads the text with the general JSON reader, which decides.
class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : _rest(text) {}

  // Consumes `literal` if the text goes on with it.
  bool Skip(std::string_view literal);
  // An integer -?(0|[1-9][0-9]*) within 64 bits.
  std::optional<int64_t> Integer();
  // A quoted string, unescaped.
  std::optional<std::string> String();
  // "name":N and "name":"text".
  std::optional<int64_t> IntegerField(std::string_view name);
  std::optional<std::string> StringField(std::string_view name);
  bool AtEnd() const { return _rest.empty(); }

 private:
  bool Key(std::string_view name);

  std::string_view _rest;
};
