/*
 * Moves an ad unit through its load statuses and decides what a show request does in each of them.
 * Initialize stores the manager and starts the first load; the loaded, failed and closed handlers
 * then drive the status, and both failures and a close lead back to Load. Status changes go
 * through SetLoadStatus, which counts shows and tells listeners. A request for an ad that is not
 * loaded is turned down or, when forced and online, waits in a coroutine that calls Show again.
 */
#include "ads/AdUnit.h"

#include "ads/AdBreakScreen.h"
#include "ads/AdNetworksHelper.h"
#include "ads/AdNetworksManager.h"
#include "ads/AdPrefs.h"
#include "ads/AdText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace AdNetworks {

namespace {
constexpr float kRetrySeconds = 5.f;
}  // namespace

engine::Event<AdUnitType>& AdUnit::OnAdsTypeShowed() {
  static engine::Event<AdUnitType> event;
  return event;
}

float AdUnit::GameTime() {
  return engine::Time::time();
}

// The debug flag hides only the loaded status; the real one stays in _loadStatus and shows again
// once the flag is cleared.
LoadStatus AdUnit::loadStatus() const {
  return _loadStatus == LoadStatus::loaded && isNotReadyDebug ? LoadStatus::loading : _loadStatus;
}

AdNetworksHelper* AdUnit::helper() const {
  AdNetworksManager* manager = _caller();
  return manager ? &manager->helper() : nullptr;
}

TessalyMainThreadDispatcher* AdUnit::mainThreadDispatcher() const {
  AdNetworksManager* manager = _caller();
  return manager ? manager->mainThreadDispatcher() : nullptr;
}

// With _unitName "banner", an empty _name and postfix "show" the key is "c_banner__show"; changing
// either name starts the totals from zero under a new key.
std::string AdUnit::GetAdUnitPrefsIdentifier(const std::string& postfix) const {
  return "c_" + _unitName + "_" + _name + "_" + postfix;
}

int AdUnit::counterShowTotal() const {
  return AdPrefs::GetInt(GetAdUnitPrefsIdentifier("show"), 0);
}

int AdUnit::counterClickTotal() const {
  return AdPrefs::GetInt(GetAdUnitPrefsIdentifier("click"), 0);
}

void AdUnit::SetCounterTotal(const std::string& postfix, int value) {
  AdPrefs::SetInt(GetAdUnitPrefsIdentifier(postfix), value);
}

void AdUnit::SetLoadStatus(LoadStatus status) {
  if (status == _loadStatus) return;
  if (status == LoadStatus::showing) {
    ++_counterShow;
    SetCounterTotal("show", counterShowTotal() + 1);
    Log("show++  " + std::to_string(_counterShow));
    Log("Show++   " + std::to_string(_counterShow));
  }
  _loadStatus = status;
  Log(std::string("Status changed: ") + LoadStatusName(status));
  onStatusChanged.Raise(status);
}

void AdUnit::CountClick() {
  ++_counterClick;
  SetCounterTotal("click", counterClickTotal() + 1);
  Log("click++  " + std::to_string(_counterClick));
}

bool AdUnit::isCanLoad() const {
  if (loadStatus() == LoadStatus::loading) {
    Log("Already loading");
    return false;
  }
  if (_loadStatus == LoadStatus::loaded) {
    Log("Already loaded");
    return false;
  }
  if (IsInterstitial() && !AdPrefs::AdsEnabled()) {
    Log("Not load! Ads disabled!");
    return false;
  }
  return true;
}

bool AdUnit::IsLoaded() const {
  if (!isIdentifierValid()) {
    // A unit without an identifier answers for the default unit of its kind. The fallback must be
    // another unit that has an identifier, so the recursion goes one level at most.
    const AdUnit* fallback = GetDefaultUnitSameType();
    return fallback && fallback != this && fallback->isIdentifierValid() && fallback->IsLoaded();
  }
  return _isInitialized && !isNotReadyDebug && _loadStatus == LoadStatus::loaded;
}

AdUnit* AdUnit::GetDefaultUnitSameType() const {
  AdNetworksManager* manager = _caller();
  if (!manager || !manager->IsInitialized()) return nullptr;
  switch (_unitType) {
    case AdUnitType::banner:
      return manager->GetBanner("");
    case AdUnitType::interstitial:
      return manager->GetInterstitial("");
    case AdUnitType::rewarded_video:
      return manager->GetRewardedVideo("");
    case AdUnitType::none:
      return nullptr;
  }
  return nullptr;
}

void AdUnit::Load() {
  if (isCanLoad()) SetLoadStatus(LoadStatus::loading);
}

void AdUnit::Initialize(bool consent, AdNetworksManager* caller) {
  // Set before the identifier test: a unit without one still needs the manager to find the default
  // unit that stands in for it.
  c.caller = caller;
  if (identifier.empty()) {
    Log("No identifier on init. Skipping.");
    return;
  }
  _isInitialized = true;
  GDPRConsent = consent;
  Log("AdUnit Initialized");
  Load();
}

void AdUnit::OnLoaded() {
  Log(std::string("Loaded ") + LoadStatusName(_loadStatus));
  SetLoadStatus(LoadStatus::loaded);
}

// The callback holds the unit weakly, so a pending retry neither keeps it alive nor runs on a
// destroyed one. Without a helper the action is dropped.
void AdUnit::AfterRealSeconds(float seconds, std::function<void(AdUnit&)> action) {
  AdNetworksHelper* h = helper();
  if (!h) return;
  h->ActionDelayed(
      [self = weak_from_this(), action = std::move(action)] {
        if (auto unit = self.lock()) action(*unit);
      },
      seconds);
}

void AdUnit::OnLoadingFailed() {
  Log(std::string("Load failed ") + LoadStatusName(_loadStatus));
  SetLoadStatus(LoadStatus::failed);
  AdNetworksHelper* h = helper();
  if (!h) return;
  if (h->isInternetConnectionAvailable()) {
    Log("Retry after 5s...");
    AfterRealSeconds(kRetrySeconds, [](AdUnit& unit) { unit.Load(); });
    return;
  }
  Log("NO INTERNET - waiting");
  h->WaitInternetConnection([self = weak_from_this()] {
    if (auto unit = self.lock()) unit->Load();
  });
}

void AdUnit::OnShowFailed() {
  Log("Show Failed - Retry after 5s...");
  SetLoadStatus(LoadStatus::failed);
  AfterRealSeconds(kRetrySeconds, [](AdUnit& unit) { unit.Load(); });
  if (_unitType == AdUnitType::banner) return;
  engine::Log::Info("####### HIDE ON FAILED");
  AdBreakScreen::HideCurrent();
}

void AdUnit::_OnClosed() {
  Log(std::string("Closed ") + LoadStatusName(_loadStatus));
  SetLoadStatus(LoadStatus::none);
  OnClosed.Raise();
  if (_unitType != AdUnitType::banner) AdBreakScreen::HideCurrent();
  Load();
}

void AdUnit::_OnAdsShowTrigger() {
  OnShowed.Raise();
  OnAdsTypeShowed().Raise(_unitType);
}

void AdUnit::Show(bool isForced) {
  if (_isWaitForShowing) {
    Log("Show skip, cuz unit already waiting for showing!");
    return;
  }
  Log(std::string("Show ") + LoadStatusName(loadStatus()) + "  " + NumberText(GameTime()));
  if (IsInterstitial() && !AdPrefs::AdsEnabled()) {
    Log("Ads is disabled!");
    return;
  }
  _isNeedToShow = true;
  // The time of the request doubles as its identity: ShowDeferred keeps a copy and shows later
  // only if the two still match.
  _timeShowWait = GameTime();
  switch (loadStatus()) {
    case LoadStatus::none:
      Log("Trying to show but not loaded and non loading - Load.");
      Load();
      // The break leads to ShowDeferred, so an unforced request starts a load for next time but is
      // itself turned down.
      break;
    case LoadStatus::loaded:
      Log("Status OK - Showing");
      SetLoadStatus(LoadStatus::showing);
      _ShowAds();
      return;
    case LoadStatus::loading:
    case LoadStatus::showing:
    case LoadStatus::failed:
      break;
  }
  ShowDeferred(isForced);
}

void AdUnit::ShowDeferred(bool isForced) {
  AdNetworksHelper* h = helper();
  AdNetworksManager* manager = _caller();
  if (!isForced || !h || !manager || !h->isInternetConnectionAvailable()) {
    _AdsNotShowedHandler();
    return;
  }
  Log("Forced showing!");
  const float stamp = _timeShowWait;
  manager->StartCoroutine(WaitInitAndLoad(weak_from_this(), [self = weak_from_this(), stamp] {
    auto unit = self.lock();
    if (!unit) return;
    const std::string stamps = NumberText(stamp) + " == " + NumberText(unit->_timeShowWait);
    if (stamp != unit->_timeShowWait) {
      engine::Log::Info("Not show! : " + stamps);
      return;
    }
    engine::Log::Info("SHOW  " + stamps);
    // The repeat is unforced: if the ad is no longer loaded, it is turned down instead of starting
    // another wait.
    unit->Show();
  }));
}

// Waits until the unit is initialized and then loaded, both within one budget of _TIME_TO_WAIT: 30
// s spent on the first leave 60 s for the second. Only a weak pointer is held between frames, so
// the wait ends when the unit is destroyed.
engine::Routine AdUnit::WaitInitAndLoad(std::weak_ptr<AdUnit> self, Action action) {
  auto unit = self.lock();
  if (!unit) co_return;
  if (unit->identifier.empty()) {
    unit->Log("No identifier. Skip.");
    co_return;
  }
  unit->Log("Wait initAndLoad");
  unit->_isWaitForShowing = true;
  float timer = 0;
  // Held across co_yield, this strong pointer would keep the unit alive for the whole wait.
  unit.reset();
  auto waiting = [&](auto&& notDone) {
    auto u = self.lock();
    return u && notDone(*u) && timer < _TIME_TO_WAIT;
  };
  while (waiting([](AdUnit& u) { return !u._isInitialized; })) {
    co_yield engine::NextFrame{};
    timer += engine::Time::deltaTime();
  }
  while (waiting([](AdUnit& u) { return u.loadStatus() != LoadStatus::loaded; })) {
    co_yield engine::NextFrame{};
    timer += engine::Time::deltaTime();
  }
  unit = self.lock();
  if (!unit) co_return;
  // The timer grows after each frame, so a unit that loads in the very frame that takes it from
  // 89.99 to 90.02 counts as timed out.
  if (timer <= _TIME_TO_WAIT) {
    unit->Log("Wait OK!");
    if (!unit->_isNeedToShow) {
      unit->Log("Show dismissed!");
    } else if (unit->_isWaitForShowing) {
      unit->Log("SHOWING after waiting");
      // Cleared before the action, because the action calls Show, which returns at once while this
      // flag is set.
      unit->_isWaitForShowing = false;
      if (action) action();
    } else {
      unit->Log("Cancelled by NoWaiting!");
    }
  } else {
    unit->Log("Wait FAIL (" + NumberText(timer) + ")");
  }
  unit->_isWaitForShowing = false;
}

// An ad on screen has already been counted, so a reset in the middle of it leaves 1 rather than 0.
// The flag picks either the stored totals or the counts held in memory, not both.
void AdUnit::CountersReset(bool isTotal) {
  if (isTotal) {
    SetCounterTotal("show", _loadStatus == LoadStatus::showing ? 1 : 0);
    SetCounterTotal("click", 0);
    return;
  }
  _counterShow = _loadStatus == LoadStatus::showing ? 1 : 0;
  _counterClick = 0;
}

void AdUnit::Dispose() {
  // Without the caller, helper() is null, so later load or show failures schedule no more retries.
  c = CallerContainer{};
  Log("Unit Dispose");
}

void AdUnit::Log(const std::string& message) const {
  const std::string text = _unitName + " " + _name + ": " + message;
  if (!_isInitialized) {
    AdNetworksManager::Log("[NOT-INTIED] " + text);
    return;
  }
  AdNetworksManager* manager = _caller();
  if (manager && manager->isLog()) AdNetworksManager::Log(text);
}

}  // namespace AdNetworks
