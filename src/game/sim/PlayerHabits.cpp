/*
 * Decides each time Act is called whether something in front of the game takes the frame before
 * the policy may play. Act checks in a fixed order: an ad, an awaited video, the popup on top,
 * then the tutorial, and the first that applies ends the call. _lastSeen holds the result of the
 * last look, while _seenPopup and _seenSince time the reading.
 */
#include "game/sim/PlayerHabits.h"

#include "core/PopupController.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "game/sim/BotHands.h"
#include "game/sim/FieldMoves.h"
#include "game/sim/GameLook.h"
#include "game/sim/PlayerMoves.h"
#include "platform/sdk/ads/AdSdk.h"
#include "ui/MysteryBoxPopup.h"
#include "ui/OfflineEarningPopup.h"

namespace {

// Seconds a player looks at a popup before answering it (noticing it takes kReactionSeconds).
constexpr double kReadingSeconds = 1;

// The popup on top, or null.
const UIPopup* TopPopup() {
  const PopupController* popups = PopupController::TryInstance();
  if (!popups) return nullptr;
  const std::vector<UIPopup*> open = popups->OpenPopups();
  return open.empty() ? nullptr : open.back();
}

// Short-circuiting stops at the first press that succeeds, so the back key is used only when
// neither button worked.
bool CloseTopPopup(BotHands& hands) {
  return hands.Press("popup:close") || hands.Press("popup:ok") || hands.Escape();
}

}  // namespace

bool PlayerHabits::Act(const BotMoment& moment, BotHands& hands) {
  if (const adsdk::FullscreenAd* ad = adsdk::AdSdk::Instance().AdInFront()) {
    // Until the ad has run its full duration the frame is held without touching it.
    if (ad->secondsShown >= ad->durationSeconds) hands.WatchAd(moment.world);
    return true;
  }
  if (hands.IsAwaitingVideo(moment.now)) return true;
  const UIPopup* top = LookForPopup(moment.now);
  // Cleared only when no popup is up, so one offline popup asks for its video once and a later one
  // can ask again.
  if (!top) _offlineVideoAsked = false;
  if (top && !HasRead(top, moment.now)) return true;
  _nextLook = 0;  // whatever is answered now changes the screen: look again next frame
  if (top && AnswerRewardPopup(*top, moment, hands)) return true;
  // A plain popup is closed only after the tutorial declines the frame.
  if (FollowTutorial(moment, hands)) return true;
  if (top) return CloseTopPopup(hands), true;
  _nextLook = moment.now + kReactionSeconds;
  return false;
}

// Until _nextLook the previous result stands, null included; setting _nextLook to 0 forces a fresh
// look.
const UIPopup* PlayerHabits::LookForPopup(double now) {
  if (now >= _nextLook) {
    _lastSeen = TopPopup();
    _nextLook = now + kReactionSeconds;
  }
  return _lastSeen;
}

bool PlayerHabits::HasRead(const UIPopup* top, double now) {
  // A different popup restarts the clock: first seen at 10.0, it can be answered from 11.0.
  if (top != _seenPopup) {
    _seenPopup = top;
    _seenSince = now;
  }
  return now - _seenSince >= kReadingSeconds;
}

bool PlayerHabits::AnswerRewardPopup(const UIPopup& popup, const BotMoment& moment,
                                     BotHands& hands) {
  if (const auto* mystery = dynamic_cast<const MysteryBoxPopup*>(&popup)) {
    if (!mystery->isSpinning()) hands.Press("popup:claim");
    return true;
  }
  if (!dynamic_cast<const OfflineEarningPopup*>(&popup)) return false;
  // The flag is set only after a successful press; without one, the coins are claimed plainly
  // below.
  if (_watchesVideos && !_offlineVideoAsked && hands.Press("popup:video")) {
    _offlineVideoAsked = true;
    hands.AwaitVideo(moment.now + player_moves::kVideoPatience);
    return true;
  }
  hands.Press("popup:claim");
  return true;
}

bool PlayerHabits::FollowTutorial(const BotMoment& moment, BotHands& hands) {
  const int step = TutorialController::Step();
  if (step == TutorialStep::Welcome) return hands.Press("tutorial:next"), true;
  if (step == TutorialStep::ShopOpened || step == TutorialStep::CrateBought) {
    // The policy makes room.
    if (field_moves::FreePlaces(game_look::PlaceContents(moment.world)) == 0) return false;
    // Both presses are made whatever the first returns, so a shop already open can still sell the
    // crate.
    const bool opened = hands.Press("shop");
    const bool bought = hands.Press("shop:buy:1");
    return opened || bought;  // else something covers the shop: it is closed below
  }
  if (step < TutorialStep::FirstCrateLands || step >= TutorialStep::GameOpen) return false;
  if (TopPopup()) return false;
  if (step == TutorialStep::CrateButtonTapped) return hands.Press("crate"), true;
  const std::vector<int> places = game_look::PlaceContents(moment.world);
  // Crates go before merges; with neither at hand the frame is still held, so the policy cannot
  // run ahead of the tutorial.
  if (auto crate = field_moves::FirstCrate(places)) return hands.Tap(*crate), true;
  if (step == TutorialStep::FirstMerge)
    if (auto pair = field_moves::MergePair(places, game_look::TopGrade(moment.world)))
      hands.Drag(pair->first, pair->second);
  return true;
}
