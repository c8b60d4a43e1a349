/*
 * Turns the words of a script line into actions on the game through one table, in which each
 * command pairs a parse function with a run function. A caller finds the entry by name, has parse
 * check the words and store their values in the ScriptCommand, then gives that same command to
 * run. The run functions here do not check the words again: they read args[0], first, second,
 * number, fps and flag as parse left them, so they may only follow a parse that returned true. The
 * parse functions here touch nothing but the command and the error text. The usage error and the
 * help text are built from the same table.
 */
#include "game/ScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "features/tutorial/TutorialController.h"
#include "features/worlds/World.h"
#include "game/AdCommands.h"
#include "game/ConsentCommands.h"
#include "game/GameSession.h"
#include "game/GestureCommands.h"
#include "game/ReviewCommands.h"
#include "game/ScriptWords.h"
#include "game/SocialCommands.h"
#include "platform/sdk/NativeDialogs.h"

namespace {

// The longest `advance`: 30 days of game time, in at most as many frames as an int holds.
constexpr double kMaxAdvanceSeconds = 30 * 86400;
// The largest int converts to double exactly, so a product of 2147483647 still passes the check
// and 2147483648 does not.
constexpr double kMaxAdvanceFrames = std::numeric_limits<int>::max();

// A negative number is already in *out when this returns false, so the caller has to drop the
// command then. No upper limit is checked here; an index that is too large goes on to the run
// function.
bool ParseIndex(const std::string& word, int* out) {
  return ParseInt(word, out) && *out >= 0;
}

// A wrong count of words returns false with *error untouched, which calls for the usage error; a
// value out of range gets a text of its own through Fault. Without the second word c.fps keeps the
// value it came with.
bool ParseAdvance(ScriptCommand& c, std::string* error) {
  const auto& a = c.args;
  if (a.empty() || a.size() > 2) return false;
  if (!ParseDouble(a[0], &c.number) || c.number < 0 || c.number > kMaxAdvanceSeconds)
    return Fault(error, "SECONDS must be a number from 0 to 2592000 (30 days)");
  if (a.size() == 2 && (!ParseInt(a[1], &c.fps) || c.fps < 1 || c.fps > 1000))
    return Fault(error, "FPS must be a whole number from 1 to 1000");
  // The two limits above do not bound the product: 2592000 s at 1000 fps would be 2592000000
  // frames, more than an int holds, while the same time at 60 fps is 155520000 and passes. The
  // product is computed in double, so it cannot wrap before it is compared.
  if (std::round(c.number * c.fps) > kMaxAdvanceFrames)
    return Fault(error, "SECONDS x FPS must be at most 2147483647 frames");
  return true;
}

bool ParseTap(ScriptCommand& c, std::string*) {
  return c.args.size() == 2 && c.args[0] == "place" && ParseIndex(c.args[1], &c.first);
}

bool ParseDrag(ScriptCommand& c, std::string*) {
  return c.args.size() == 2 && ParseIndex(c.args[0], &c.first) && ParseIndex(c.args[1], &c.second);
}

bool ParseOneWord(ScriptCommand& c, std::string*) {
  return c.args.size() == 1;
}

// Accepting just the two exact words means that a false flag stands for "off" and not for a
// misspelt "on".
bool ParseOnOff(ScriptCommand& c, std::string*) {
  if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off")) return false;
  c.flag = c.args[0] == "on";
  return true;
}

// The sign is compulsory because the number is a shift and not a time of day: "+3600" stores 3600,
// "-3600" stores -3600, and a bare "3600" gets the usage error.
bool ParseClock(ScriptCommand& c, std::string*) {
  return c.args.size() == 1 && (c.args[0][0] == '+' || c.args[0][0] == '-') &&
         ParseDouble(c.args[0], &c.number);
}

// The step is parsed as an int, so "2.5" is refused, and then travels in the double field. A
// double holds a 32-bit int exactly, so the cast in RunSet gives the same step back.
bool ParseSet(ScriptCommand& c, std::string*) {
  int step = 0;
  if (c.args.size() != 2 || c.args[0] != "tutorial_step" || !ParseIndex(c.args[1], &step))
    return false;
  c.number = step;
  return true;
}

// With "dismiss" nothing is written to c.first, so RunAnswer has to look at the word itself before
// it uses the index.
bool ParseAnswer(ScriptCommand& c, std::string*) {
  return c.args.size() == 1 && (c.args[0] == "dismiss" || ParseIndex(c.args[0], &c.first));
}

bool ParseNoWords(ScriptCommand& c, std::string*) {
  return c.args.empty();
}

std::string RunAdvance(GameSession& s, const ScriptCommand& c) {
  s.Advance(c.number, c.fps);
  return {};
}

std::string RunTap(GameSession& s, const ScriptCommand& c) {
  return s.TapPlace(c.first);
}

std::string RunDrag(GameSession& s, const ScriptCommand& c) {
  return s.DragPlaces(c.first, c.second);
}

std::string RunPress(GameSession& s, const ScriptCommand& c) {
  return s.PressButton(c.args[0]);
}

std::string RunFocus(GameSession& s, const ScriptCommand& c) {
  s.SetFocus(c.flag);
  return {};
}

std::string RunPause(GameSession& s, const ScriptCommand& c) {
  s.SetPause(c.flag);
  return {};
}

std::string RunClock(GameSession& s, const ScriptCommand& c) {
  return s.MoveClock(c.number);
}

// The step is set first, so that the tip asked for next is the one for the new step. Without a
// controller instance the step is still set and no tip is shown.
std::string RunSet(GameSession&, const ScriptCommand& c) {
  TutorialController::SetStep(static_cast<int>(c.number));
  if (TutorialController::HasInstance()) TutorialController::instance()->ShowTipMapped();
  return {};
}

// An unknown name returns before anything changes, so the world on show stays. After the switch a
// frame of zero seconds runs, so the next command meets the new world after a frame without game
// time having passed.
std::string RunWorld(GameSession& s, const ScriptCommand& c) {
  World* world = World::GetInstance(c.args[0]);
  if (!world) return "unknown world '" + c.args[0] + "'";
  World::EnableWorld(world);
  s.Frame(0);
  return {};
}

std::string RunDump(GameSession& s, const ScriptCommand&) {
  return s.WriteDump();
}

std::string RunQuit(GameSession& s, const ScriptCommand&) {
  s.GoToBackgroundAndQuit();
  return {};
}

// The check for a dialog comes first so that the two failures stay apart: with no dialog the text
// says so, and after that a refused `answer 5` is reported as "the dialog has no button 5".
std::string RunAnswer(GameSession&, const ScriptCommand& c) {
  if (!engine::NativeDialogs::Current()) return "no native dialog is shown";
  bool answered = c.args[0] == "dismiss" ? engine::NativeDialogs::Dismiss()
                                         : engine::NativeDialogs::Answer(c.first);
  return answered ? std::string() : "the dialog has no button " + c.args[0];
}

std::string RunScreenshot(GameSession& s, const ScriptCommand& c) {
  return s.TakeScreenshot(c.args[0]);
}

// The order here is the order of the help text. Names must be unique, since the lookup stops at
// the first match. A command without arguments must have a usage equal to its name, because
// UsageError tells it by that.
const ScriptCommandEntry kCommands[] = {
    {"advance", "advance SECONDS [FPS]", "run frames (default 60 fps)", ParseAdvance, RunAdvance},
    {"tap", "tap place INDEX (0-based)", "tap the place (opens a crate) through the real input",
     ParseTap, RunTap},
    {"drag", "drag FROM TO (0-based place indices)",
     "pointer down on place FROM, moves, up on place TO", ParseDrag, RunDrag},
    {"press", "press BUTTON", "press an interface button by name through the real UI input",
     ParseOneWord, RunPress},
    {"focus", "focus on|off", "the application's focus notice", ParseOnOff, RunFocus},
    {"pause", "pause on|off", "the application's pause notice", ParseOnOff, RunPause},
    {"clock", "clock +SECONDS or clock -SECONDS",
     "move the UTC clock (time away, or a clock set back)", ParseClock, RunClock},
    {"set", "set tutorial_step N", "jump the tutorial to step N (its tip shows)", ParseSet, RunSet},
    {"world", "world NAME", "show the world of that name", ParseOneWord, RunWorld},
    {"dump", "dump", "print the game state as one JSON line", ParseNoWords, RunDump},
    {"quit", "quit", "go to the background (focus loss, pause), quit, save", ParseNoWords, RunQuit},
    {"answer", "answer BUTTON-INDEX|dismiss",
     "answer the native dialog in front: a button (0-based) or dismiss it", ParseAnswer, RunAnswer},
    {"screenshot", "screenshot FILE.png", "a window run only: the last frame drawn, as PNG",
     ParseOneWord, RunScreenshot},
    {"ad", "ad watch|close|click",
     "answer the full-screen ad in front: watch it to the end, close it early or click it", ParseAd,
     RunAd},
    {"ads", "ads fill on|off|RATE, ads latency SECONDS or ads request interstitial|rewarded",
     "the share of ad loads that fill (0 to 1), the seconds a load takes; ask for an ad (tests)",
     ParseAds, RunAds},
    {"consent", "consent ads yes|no analytics yes|no",
     "answer the privacy question being asked: personalised ads, usage analytics", ParseConsent,
     RunConsent},
    {"review", "review stars 1-5|dismiss or review fail request|launch ERROR|none",
     "answer the open \"Rate this game\" panel; make the store's review service fail a step",
     ParseReview, RunReview},
    {"touches", "touches COUNT [COUNT...]",
     "that many fingers on the screen in turn, then none (4 0 2 0 4 0 1 0 5 saves the log)",
     ParseTouches, RunTouches},
    {"social", "social accept|cancel",
     "answer the social network's sign-in dialog (opened by press social:login)", ParseSocial,
     RunSocial},
};

}  // namespace

std::span<const ScriptCommandEntry> ScriptCommandTable() {
  return kCommands;
}

// The match is exact, including case. The pointer refers to the static table, so it stays valid
// for the whole run and must not be freed.
const ScriptCommandEntry* FindScriptCommand(std::string_view name) {
  auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                         [&](const ScriptCommandEntry& entry) { return entry.name == name; });
  return it == std::end(kCommands) ? nullptr : &*it;
}

// For "dump", whose usage is its name, this gives "dump takes no arguments"; for "focus" it gives
// "usage: focus on|off".
std::string UsageError(const ScriptCommandEntry& entry) {
  if (entry.usage == entry.name) return std::string(entry.name) + " takes no arguments";
  return "usage: " + std::string(entry.usage);
}

// A first pass finds the widest usage and a second pads each one to that width plus two, so the
// summaries line up. If the widest had 20 characters, "dump" would get 18 spaces. The unsigned
// subtraction cannot wrap, as no usage is longer than the width.
std::string ScriptCommandHelp() {
  size_t width = 0;
  for (const auto& entry : kCommands) width = std::max(width, entry.usage.size());
  std::string help = "Script commands (--script: one a line, # starts a comment):\n";
  for (const auto& entry : kCommands) {
    help += "  " + std::string(entry.usage) + std::string(width + 2 - entry.usage.size(), ' ');
    help += std::string(entry.summary) + "\n";
  }
  return help;
}
