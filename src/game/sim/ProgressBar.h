#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

// The simulation's progress on stderr: on a terminal a bar redrawn in place (share of the game
// time done, simulated speed as a multiple of real time, estimated time left); elsewhere one line
// when the run is over.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, double totalSeconds, bool isTerminal);
  // The game time reached.
  void Update(double gameSeconds);
  void Finish(double gameSeconds);

  // The bar's text for that game time after that much real time.
  static std::string Text(double gameSeconds, double totalSeconds, double realSeconds);

 private:
  double RealSeconds() const;

  std::ostream& _out;
  double _total;
  bool _isTerminal;
  std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
  double _nextDraw = 0;
};
