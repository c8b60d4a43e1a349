#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/ScriptCommand.h"

class GameSession;

// How a bot touches the game: the automation's own entry points (the pointer on places, buttons
// pressed through the UI, the ad in front answered), called in-process. Each gesture runs the
// frames it takes, as in a script, made as quickly as a finger makes it.
class BotHands {
 public:
  // Counts the rewarded videos watched into `videosWatched`, by world.
  explicit BotHands(std::map<std::string, int>& videosWatched) : _videosWatched(videosWatched) {
    _watchAd.name = "ad";
    _watchAd.args = {"watch"};
  }

  // True when the gesture was made (a place or button that is there and reachable).
  bool Tap(int place);
  bool Drag(int from, int to);
  bool Press(const std::string& button);
  // Closes the popup on top, as the back key does; true when one was open.
  bool Escape();
  // The gestures tried so far (made or not): a look that tried none changed nothing.
  int64_t Gestures() const { return _gestures; }
  // Watches the full-screen ad in front to its end; a rewarded one counts for `world`.
  void WatchAd(const std::string& world);

  // A video was asked for: the bot waits for it, at most until `until` (game seconds).
  void AwaitVideo(double until) { _videoAwaitedUntil = until; }
  bool IsAwaitingVideo(double now) const { return now < _videoAwaitedUntil; }

  // The game played from now on (each launch is a new one).
  void SetSession(GameSession& session);

 private:
  GameSession* _session = nullptr;
  int64_t _gestures = 0;
  ScriptCommand _watchAd;
  double _videoAwaitedUntil = 0;
  std::map<std::string, int>& _videosWatched;
};
