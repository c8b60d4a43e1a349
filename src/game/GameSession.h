#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/AutomationButtons.h"
#include "game/AutomationPointer.h"
#include "game/GameOptions.h"
#include "game/ScriptCommand.h"
#include "platform/engine/Engine.h"

// The running game: the engine with its scene and clock, driven by a window or by a script.
class GameSession {
 public:
  // The privacy choice and the analytics event log are kept in `dataFolder` (nowhere without one).
  explicit GameSession(const GameOptions& options, const std::string& dataFolder = "");
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds the scene; false with a message when the scene description cannot be used.
  bool Build(std::string* error);

  engine::Engine& engine() { return *_engine; }
  // Runs the scene's first frames, of no time, unless they have run: the scene starts (the saved
  // field loads, the first world shows and is framed) before the first command meets it.
  void Start();
  // One frame; then the remote service does the work the frame asked for, and the frame waits.
  void Frame(float dt);
  // Runs frames at `fps` until `seconds` of frame time have passed.
  void Advance(double seconds, int fps);
  void SetFocus(bool focus) { _engine->SendFocus(focus); }
  void SetPause(bool pause) { _engine->SendPause(pause); }
  // Moves the UTC clock without running frames; an error text when this run's clock cannot move.
  std::string MoveClock(double seconds);
  // What a phone does when an app is closed: background first (focus loss, pause), then quit.
  void GoToBackgroundAndQuit();
  bool HasQuit() const { return _quit; }

  // A tap on a place of the shown world, and a drag from one to another, through the real input;
  // an error text when there is no such place.
  std::string TapPlace(int index);
  std::string DragPlaces(int from, int to);
  // Presses an interface button by name; an error text when a player could not press it.
  std::string PressButton(const std::string& name) { return _buttons.Press(name); }
  // Gestures in the fewest frames from now on (see AutomationPointer::SetQuick).
  void SetQuickGestures(bool quick) { _pointer.SetQuick(quick); }

  // Closes the popup on top, if one is open (Esc in the window).
  void CloseTopmostPopup();
  // Where `screenshot FILE` goes; without one (headless) the command fails.
  void SetScreenshotTaker(std::function<bool(const std::string&)> taker) {
    _screenshot = std::move(taker);
  }
  std::string TakeScreenshot(const std::string& path);
  // Where `dump` writes its line; without one (in-process) the command fails.
  void SetDumpOutput(std::ostream* out) { _dumpOut = out; }
  std::string WriteDump();
  // Frames stop promptly once this reads true (a stop signal), and the game then quits.
  void SetStopFlag(const std::atomic<bool>* stop) { _stop = stop; }

  // Runs one script command on the started scene; returns an error text, empty when it went
  // well.
  std::string Run(const ScriptCommand& command);
  // The game state as one JSON object.
  nlohmann::ordered_json Dump() const;

 private:
  class Place* PlaceOfShownWorld(int index, std::string* error) const;
  // The game asked to end (a dialog's dismissal, say): it quits as a closed app does.
  void QuitWhenAsked();

  GameOptions _options;
  std::vector<std::string> _worldNames;
  AutomationPointer _pointer{*this};
  AutomationButtons _buttons{_pointer};
  engine::ManualClock* _manualClock = nullptr;
  std::unique_ptr<engine::Engine> _engine;
  bool _quit = false;
  std::function<bool(const std::string&)> _screenshot;
  std::ostream* _dumpOut = nullptr;
  const std::atomic<bool>* _stop = nullptr;
};
