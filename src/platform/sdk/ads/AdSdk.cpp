/*
 * Simulates loading and showing ads. A call changes the slots or the ad in front at once but only
 * queues its event as a closure; Step lets time pass, answers the loads that are due and then
 * raises the queue. Without regular steps no load completes and no handler runs. An ad goes from a
 * loading slot to a ready one, leaves it when shown, and stays in front until WatchToEnd or
 * CloseEarly.
 */
#include "platform/sdk/ads/AdSdk.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace adsdk {
namespace {

// Answers count as due within this much of their time, so frames of 1/60 s add up to a second.
constexpr double kDueSlack = 1e-9;
constexpr const char* kRewardLabel = "reward";
constexpr int kRewardAmount = 1;

double NonNegative(double seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

// An endless latency stands for an SDK that never answers.
double Latency(double seconds) {
  // Infinity is let through on purpose: subtracting a finite step leaves it infinite, so the load
  // never falls due.
  return std::isnan(seconds) || seconds < 0 ? 0 : seconds;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  // Reached only by a value outside the enumerators.
  return "ad";
}

AdSdk& AdSdk::Instance() {
  static AdSdk sdk;
  return sdk;
}

// Handlers stay subscribed, but events still queued are dropped unraised, a pending initialisation
// among them. Since the seed restarts the generator, the same order of loads draws the same fills
// again.
void AdSdk::Configure(const AdSdkSettings& settings, uint32_t seed) {
  _settings = settings;
  _random.seed(seed);
  _initialized = false;
  _hasUserConsent = false;
  _sdkKey.clear();
  _slots.clear();
  _banners.clear();
  _front.reset();
  _queued.clear();
}

void AdSdk::Initialize(const std::string& sdkKey, bool hasUserConsent) {
  if (sdkKey.empty()) {
    engine::Log::Error("AdSdk: not initialised: the SDK key is empty");
    return;
  }
  _sdkKey = sdkKey;
  _hasUserConsent = hasUserConsent;
  // IsInitialized() stays false until a later Step runs this. The flag is set before the event, so
  // handlers already see it true.
  Queue([this] {
    _initialized = true;
    engine::Log::Info("AdSdk: initialised");
    OnSdkInitialized.Raise();
  });
}

void AdSdk::LoadInterstitial(const std::string& adUnitId) {
  Load(adUnitId, AdFormat::Interstitial);
}

void AdSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  Show(adUnitId, placement, AdFormat::Interstitial);
}

void AdSdk::LoadRewardedAd(const std::string& adUnitId) {
  Load(adUnitId, AdFormat::Rewarded);
}

void AdSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  Show(adUnitId, placement, AdFormat::Rewarded);
}

bool AdSdk::IsReady(const std::string& adUnitId) const {
  auto it = _slots.find(adUnitId);
  return it != _slots.end() && it->second.ready;
}

// A load under way keeps its answer; a ready ad is answered again as loaded.
void AdSdk::Load(const std::string& adUnitId, AdFormat format) {
  // An unknown id gets an idle slot here, neither loading nor ready, and so falls through to a new
  // load.
  Slot& slot = _slots[adUnitId];
  // Asking for the same id in another format replaces the slot, together with any ad it held.
  if (slot.format == format && (slot.loading || slot.ready)) {
    if (slot.ready) Answer(adUnitId, slot);
    return;
  }
  // The outcome is drawn at the request, not at the answer, so it depends on the order of loads
  // and not on their latencies. The values are format, loading, ready, fills and secondsToAnswer.
  slot = {format, true, false, DrawFill(), Latency(_settings.loadLatencySeconds)};
}

void AdSdk::Show(const std::string& adUnitId, const std::string& placement, AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  auto failed = [&](AdError error) {
    engine::Log::Warning(std::string("AdSdk: ") + AdFormatName(format) + " " + adUnitId +
                         " not shown (error " + std::to_string(static_cast<int>(error)) + ")");
    // Captured by copy, since the closure runs from Step, long after this call's arguments may be
    // gone.
    Queue([this, rewarded, adUnitId, error] {
      (rewarded ? OnRewardedDisplayFailed : OnInterstitialDisplayFailed)
          .Raise(adUnitId, static_cast<int>(error));
    });
  };
  // Checked before the slot is touched, so a refusal because of another ad leaves this one ready
  // for a later try.
  if (_front) return failed(AdError::AlreadyShowing);
  auto it = _slots.find(adUnitId);
  if (it == _slots.end() || it->second.format != format || !it->second.ready)
    return failed(AdError::NotReady);
  // Erased before the failure setting is looked at: a failed display also uses up the ad, and the
  // id must be loaded again.
  _slots.erase(it);  // an ad shows once
  if (_settings.showFailure) return failed(AdError::DisplayFailed);
  _front = FullscreenAd{format, adUnitId, placement, 0, DurationOf(format)};
  engine::Log::Info(std::string("AdSdk: ") + AdFormatName(format) + " " + adUnitId +
                    " shown at \"" + placement + "\"");
  Queue([this, rewarded, adUnitId] {
    (rewarded ? OnRewardedDisplayed : OnInterstitialDisplayed).Raise(adUnitId);
  });
}

// Queues the answer to a load that is due and leaves the slot ready or empty.
void AdSdk::Answer(const std::string& adUnitId, Slot& slot) {
  // For an ad that was already ready this changes nothing, as `fills` is still true; it just
  // queues another loaded event.
  slot.loading = false;
  slot.ready = slot.fills;
  const AdFormat format = slot.format;
  const bool filled = slot.fills;
  // The banner's state changes at once, while its event waits for RaiseQueued.
  if (format == AdFormat::Banner)
    if (auto banner = _banners.find(adUnitId); banner != _banners.end())
      banner->second.loaded = filled;
  Queue([this, adUnitId, format, filled] {
    const int noFill = static_cast<int>(AdError::NoFill);
    switch (format) {
      case AdFormat::Banner:
        return filled ? OnBannerLoaded.Raise(adUnitId) : OnBannerLoadFailed.Raise(adUnitId, noFill);
      case AdFormat::Interstitial:
        return filled ? OnInterstitialLoaded.Raise(adUnitId)
                      : OnInterstitialLoadFailed.Raise(adUnitId, noFill);
      case AdFormat::Rewarded:
        return filled ? OnRewardedLoaded.Raise(adUnitId)
                      : OnRewardedLoadFailed.Raise(adUnitId, noFill);
    }
  });
}

void AdSdk::Step(double realDt) {
  const double dt = NonNegative(realDt);
  // The time stops at the duration: 4 s shown plus a 2 s step is 5 for a 5 s ad. Reaching it does
  // not close the ad.
  if (_front) _front->secondsShown = std::min(_front->secondsShown + dt, _front->durationSeconds);
  for (auto& [id, slot] : _slots) {
    if (!slot.loading) continue;
    slot.secondsToAnswer -= dt;
    // Answer only queues, so no handler can add or erase slots during this loop. A load with zero
    // latency is answered by the next step.
    if (slot.secondsToAnswer <= kDueSlack) Answer(id, slot);
  }
  RaiseQueued();
}

// What the handlers queue while these are raised waits for the next step.
void AdSdk::RaiseQueued() {
  std::vector<std::function<void()>> due;
  // Swapping gives the loop a list of its own; a handler that queued into the list being walked
  // could reallocate it.
  due.swap(_queued);
  for (const auto& event : due) event();
}

bool AdSdk::WatchToEnd() {
  if (!_front) return false;
  // The time shown is not consulted; the call itself counts as having watched the ad.
  Hide(_front->format == AdFormat::Rewarded);
  return true;
}

bool AdSdk::CloseEarly() {
  if (!_front) return false;
  Hide(false);
  return true;
}

void AdSdk::Hide(bool giveReward) {
  // Id and format are copied first because the reset destroys the ad they come from.
  const std::string id = _front->adUnitId;
  const bool isRewarded = _front->format == AdFormat::Rewarded;
  _front.reset();
  engine::Log::Info(std::string("AdSdk: ") + id + (giveReward ? " watched to the end" : " closed"));
  Queue([this, id, isRewarded, giveReward] {
    // One closure raises both events, so the reward always comes before the hidden event and in
    // the same step.
    if (giveReward) OnRewardedReceivedReward.Raise(id, kRewardLabel, kRewardAmount);
    (isRewarded ? OnRewardedHidden : OnInterstitialHidden).Raise(id);
  });
}

// A click leaves the ad in front, and each one queues its own event.
bool AdSdk::Click() {
  if (!_front) return false;
  const std::string id = _front->adUnitId;
  const bool rewarded = _front->format == AdFormat::Rewarded;
  Queue([this, id, rewarded] { (rewarded ? OnRewardedClicked : OnInterstitialClicked).Raise(id); });
  return true;
}

// The pointer leads into `_front` and goes stale once the ad is hidden or the SDK is configured
// again.
const FullscreenAd* AdSdk::AdInFront() const {
  return _front ? &*_front : nullptr;
}

// Each call takes one value from the generator whatever the rate, so changing the rate does not
// shift later draws.
bool AdSdk::DrawFill() {
  // 24 bits of the generator as a share in [0, 1): the same on every standard library.
  const double draw = static_cast<double>(_random() >> 8) / 16777216.0;
  const double rate = std::isfinite(_settings.fillRate) ? _settings.fillRate : 0;
  // The draw stays below 1, so a rate of 1 always fills, and the strict comparison makes a rate of
  // 0 never fill.
  return draw < std::clamp(rate, 0.0, 1.0);
}

double AdSdk::DurationOf(AdFormat format) const {
  return NonNegative(format == AdFormat::Rewarded ? _settings.rewardedSeconds
                                                  : _settings.interstitialSeconds);
}

}  // namespace adsdk
