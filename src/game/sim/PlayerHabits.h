#pragma once

#include "game/sim/Policy.h"

class UIPopup;

// What every bot does before its policy plays, as any player would: sits through the full-screen
// ad in front, lets a reward popup finish its spin and claims it (a video to double the offline
// earnings first, for a bot that watches videos), closes the other popups, and follows the
// tutorial while it leads (the welcome tip, the first crates, the first merge, the crate button,
// the first purchase). It notices a popup within a quarter of a second and reads it for a
// second before answering it.
class PlayerHabits {
 public:
  explicit PlayerHabits(bool watchesVideos) : _watchesVideos(watchesVideos) {}
  // True when something stood in front of the game: it was answered, or is waited for, and the
  // policy does not play this frame.
  bool Act(const BotMoment& moment, BotHands& hands);
  // The bot has just done something: what it did may have opened a popup, so it looks again.
  void LookAgain() { _nextLook = 0; }

 private:
  bool AnswerRewardPopup(const UIPopup& popup, const BotMoment& moment, BotHands& hands);
  bool FollowTutorial(const BotMoment& moment, BotHands& hands);

  // The popup on top as last seen: the bot looks again a reaction time later.
  const UIPopup* LookForPopup(double now);
  // Whether the popup on top has been in front long enough to be read.
  bool HasRead(const UIPopup* top, double now);

  bool _watchesVideos;
  bool _offlineVideoAsked = false;
  const UIPopup* _lastSeen = nullptr;
  double _nextLook = 0;
  const UIPopup* _seenPopup = nullptr;
  double _seenSince = 0;
};
