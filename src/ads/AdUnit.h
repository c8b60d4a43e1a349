#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdUnitType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace AdNetworks {

class AdNetworksManager;
class AdNetworksHelper;
class TessalyMainThreadDispatcher;

// What the ad settings say of every unit.
struct AdUnitSettings {
  std::string _name;       // the unit's own name; empty for the default unit of a kind
  std::string identifier;  // the SDK's ad-unit id; empty: the default unit serves instead
};

// One slot of the ad-mediation SDK: its load status, the load and retry policy, what a request
// to show does in each status, and the show and click counters. The unit kinds and the SDK
// adapters derive from it; a unit lives in a shared_ptr owned by its settings.
class AdUnit : public AdUnitSettings, public std::enable_shared_from_this<AdUnit> {
 public:
  struct CallerContainer {
    engine::Ref<AdNetworksManager> caller;
  };
  using Action = std::function<void()>;

  static constexpr float _TIME_TO_WAIT = 90.f;
  static constexpr bool _isSetGlobalPlacements = true;

  AdUnit() = default;
  explicit AdUnit(AdUnitSettings settings) : AdUnitSettings(std::move(settings)) {}
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;
  virtual ~AdUnit() = default;

  virtual void CountersReset(bool isTotal);
  virtual void Initialize(bool consent, AdNetworksManager* caller);
  virtual void Show() { Show(false); }
  virtual void Show(bool isForced);
  virtual void Dispose();
  virtual void Load();
  virtual void OnLoadingFailed();
  virtual void OnShowFailed();
  virtual void OnLoaded();
  virtual void _OnClosed();
  virtual void _OnAdsShowTrigger();

  const std::string& name() const { return _name; }
  bool isIdentifierValid() const { return !identifier.empty(); }
  bool isInitialized() const { return _isInitialized; }
  AdUnitType unitType() const { return _unitType; }
  const std::string& unitName() const { return _unitName; }
  LoadStatus loadStatus() const;
  AdNetworksManager* _caller() const { return c.caller.get(); }
  AdNetworksHelper* helper() const;
  TessalyMainThreadDispatcher* mainThreadDispatcher() const;
  bool isWaitForShowing() const { return _isWaitForShowing; }
  int counterShow() const { return _counterShow; }
  int counterClick() const { return _counterClick; }
  int counterShowTotal() const;
  int counterClickTotal() const;

  bool IsLoaded() const;
  AdUnit* GetDefaultUnitSameType() const;
  std::string GetAdUnitPrefsIdentifier(const std::string& postfix) const;

  bool GDPRConsent = false;
  bool isNotReadyDebug = false;  // a loaded unit pretends to be still loading
  engine::Event<> OnClosed;
  engine::Event<> OnShowed;
  engine::Event<LoadStatus> onStatusChanged;
  // Raised for every unit when an ad starts to show, with the unit's type.
  static engine::Event<AdUnitType>& OnAdsTypeShowed();

 protected:
  virtual void _ShowAds() = 0;
  virtual void _AdsNotShowedHandler() = 0;

  void SetLoadStatus(LoadStatus status);
  bool isCanLoad() const;
  bool IsInterstitial() const { return _unitType == AdUnitType::interstitial; }
  void Log(const std::string& message) const;
  // counterClick + 1 and the stored total + 1.
  void CountClick();
  // Runs the action after `seconds` of real time on the manager, if the unit still lives then.
  void AfterRealSeconds(float seconds, std::function<void(AdUnit&)> action);
  static float GameTime();

  std::string _unitName;
  AdUnitType _unitType = AdUnitType::none;
  bool _isNeedToShow = false;
  float _timeShowWait = 0;

 private:
  void ShowDeferred(bool isForced);
  void SetCounterTotal(const std::string& postfix, int value);
  static engine::Routine WaitInitAndLoad(std::weak_ptr<AdUnit> self, Action action);

  CallerContainer c;
  bool _isInitialized = false;
  int _counterShow = 0;
  int _counterClick = 0;
  LoadStatus _loadStatus = LoadStatus::none;
  bool _isWaitForShowing = false;
};

}  // namespace AdNetworks
