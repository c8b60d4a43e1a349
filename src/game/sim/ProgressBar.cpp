/*
 * Formats the progress line and limits how often it is drawn. Text works from its arguments alone;
 * Update and Finish feed it the real time since construction, read from a steady clock.
 */
#include "game/sim/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

constexpr int kBarWidth = 30;
constexpr double kRedrawSeconds = 0.2;

// Rounds to whole seconds, treats negatives as zero and lets hours grow past 24: 3725.4 gives
// 1:02:05.
std::string Clock(double seconds) {
  const long long s = std::llround(std::max(0.0, seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, double totalSeconds, bool isTerminal)
    : _out(out), _total(totalSeconds), _isTerminal(isTerminal) {}

std::string ProgressBar::Text(double gameSeconds, double totalSeconds, double realSeconds) {
  // A total of zero counts as done, which also avoids the division.
  const double share = totalSeconds > 0 ? std::clamp(gameSeconds / totalSeconds, 0.0, 1.0) : 1;
  // Truncated, so a share of 0.99 fills 29 of 30 cells and the bar is full only at the end.
  const int filled = static_cast<int>(share * kBarWidth);
  const double speed = realSeconds > 0 ? gameSeconds / realSeconds : 0;
  // With 3600 of 36000 game seconds done in 10 real ones, the speed is 360x and 32400 / 360 leaves
  // 90 seconds.
  const double left = speed > 0 ? (totalSeconds - gameSeconds) / speed : 0;
  char text[160];
  std::snprintf(text, sizeof text, "[%s%s] %5.1f%%  %s of %s game time  %.0fx real time  ETA %s",
                std::string(filled, '#').c_str(), std::string(kBarWidth - filled, '.').c_str(),
                share * 100, Clock(gameSeconds).c_str(), Clock(totalSeconds).c_str(), speed,
                Clock(left).c_str());
  return text;
}

double ProgressBar::RealSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
}

void ProgressBar::Update(double gameSeconds) {
  if (!_isTerminal) return;
  const double real = RealSeconds();
  if (real < _nextDraw) return;
  _nextDraw = real + kRedrawSeconds;
  _out << "\r" << Text(gameSeconds, _total, real) << std::flush;
}

void ProgressBar::Finish(double gameSeconds) {
  _out << (_isTerminal ? "\r" : "") << Text(gameSeconds, _total, RealSeconds()) << "\n"
       << std::flush;
}
