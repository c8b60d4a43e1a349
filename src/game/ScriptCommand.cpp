#include "game/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// The longest `advance`: 30 days of game time, in at most as many frames as an int holds.
constexpr double kMaxAdvanceSeconds = 30 * 86400;
constexpr double kMaxAdvanceFrames = std::numeric_limits<int>::max();

bool ParseInt(const std::string& word, int* out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
  return ec == std::errc() && end == word.data() + word.size();
}

bool ParseDouble(const std::string& word, double* out) {
  std::string w = word.size() > 1 && word[0] == '+' ? word.substr(1) : word;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), *out);
  return ec == std::errc() && end == w.data() + w.size() && std::isfinite(*out);
}

bool ParseOnOff(const std::string& word, bool* out) {
  if (word == "on" || word == "off") {
    *out = word == "on";
    return true;
  }
  return false;
}

// Checks one command's words; returns an empty text when they are right.
std::string Check(ScriptCommand& c) {
  const auto& a = c.args;
  const std::string& n = c.name;
  if (n == "advance") {
    if (a.empty() || a.size() > 2) return "usage: advance SECONDS [FPS]";
    if (!ParseDouble(a[0], &c.number) || c.number < 0 || c.number > kMaxAdvanceSeconds)
      return "SECONDS must be a number from 0 to 2592000 (30 days)";
    if (a.size() == 2 && (!ParseInt(a[1], &c.fps) || c.fps < 1 || c.fps > 1000))
      return "FPS must be a whole number from 1 to 1000";
    if (std::round(c.number * c.fps) > kMaxAdvanceFrames)
      return "SECONDS x FPS must be at most 2147483647 frames";
  } else if (n == "tap") {
    if (a.size() != 2 || a[0] != "place" || !ParseInt(a[1], &c.first) || c.first < 0)
      return "usage: tap place INDEX (0-based)";
  } else if (n == "drag") {
    if (a.size() != 2 || !ParseInt(a[0], &c.first) || !ParseInt(a[1], &c.second) || c.first < 0 ||
        c.second < 0)
      return "usage: drag FROM TO (0-based place indices)";
  } else if (n == "press") {
    if (a.size() != 1) return "usage: press BUTTON";
  } else if (n == "focus" || n == "pause") {
    if (a.size() != 1 || !ParseOnOff(a[0], &c.flag)) return "usage: " + n + " on|off";
  } else if (n == "clock") {
    if (a.size() != 1 || (a[0][0] != '+' && a[0][0] != '-') || !ParseDouble(a[0], &c.number))
      return "usage: clock +SECONDS or clock -SECONDS";
  } else if (n == "set") {
    int v = 0;
    if (a.size() != 2 || a[0] != "tutorial_step" || !ParseInt(a[1], &v) || v < 0)
      return "usage: set tutorial_step N";
    c.number = v;
  } else if (n == "world") {
    if (a.size() != 1) return "usage: world NAME";
  } else if (n == "answer") {
    if (a.size() != 1 || (a[0] != "dismiss" && (!ParseInt(a[0], &c.first) || c.first < 0)))
      return "usage: answer BUTTON-INDEX|dismiss";
  } else if (n == "screenshot") {
    if (a.size() != 1) return "usage: screenshot FILE.png";
  } else if (n == "dump" || n == "quit") {
    if (!a.empty()) return n + " takes no arguments";
  } else {
    return "unknown command '" + n + "'";
  }
  return {};
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    ScriptCommand c;
    c.line = line;
    if (!(words >> c.name)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    if (std::string problem = Check(c); !problem.empty()) {
      *error = "script line " + std::to_string(line) + ": " + problem;
      return std::nullopt;
    }
    commands.push_back(std::move(c));
  }
  return commands;
}
