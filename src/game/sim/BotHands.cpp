/*
 * Turns a bot's decisions into calls on the current session, where an empty answer means the
 * gesture was made. SetSession has to come before the first gesture, since the session pointer
 * starts null.
 */
#include "game/sim/BotHands.h"

#include "core/PopupController.h"
#include "game/GameSession.h"
#include "game/ScriptCommands.h"
#include "platform/sdk/ads/AdSdk.h"

void BotHands::SetSession(GameSession& session) {
  _session = &session;
  _session->SetQuickGestures(true);
}

bool BotHands::Tap(int place) {
  ++_gestures;
  return _session->TapPlace(place).empty();
}

bool BotHands::Drag(int from, int to) {
  ++_gestures;
  return _session->DragPlaces(from, to).empty();
}

bool BotHands::Press(const std::string& button) {
  ++_gestures;
  return _session->PressButton(button).empty();
}

// Neither this nor WatchAd adds to the gesture count.
bool BotHands::Escape() {
  const PopupController* popups = PopupController::TryInstance();
  if (!popups || popups->OpenPopups().empty()) return false;
  _session->CloseTopmostPopup();
  _session->Frame(0);
  return true;
}

void BotHands::WatchAd(const std::string& world) {
  // The format is read before the command runs, since the ad may no longer be in front once it was
  // watched.
  const adsdk::FullscreenAd* ad = adsdk::AdSdk::Instance().AdInFront();
  const bool rewarded = ad && ad->format == adsdk::AdFormat::Rewarded;
  if (!FindScriptCommand(_watchAd.name)->run(*_session, _watchAd).empty()) return;
  if (rewarded) {
    ++_videosWatched[world];
    // A deadline of 0 ends the wait: IsAwaitingVideo is false from then on, until the next
    // AwaitVideo.
    _videoAwaitedUntil = 0;
  }
}
