#pragma once

#include <string>

#include "platform/engine/DateTime.h"

namespace AdNetworks {

// What the scene says of a trigger of interstitials: the unit to ask for, the world whose level
// counts, and the thresholds with their remote keys.
struct InterShowerSettings {
  std::string interNameToShow;  // empty: the default interstitial unit
  int allowFromLevel = 6;
  std::string keyRemoteAllowFromLevel = "inter_shop_from_level";
  std::string ofWorld = "World1";
  int shopEveryOpenings = 4;
  std::string keyRemoteCountRequired = "inter_shop_opens_required";
  float shopTimeDelay = 30.f;
  std::string keyRemoteTimeDelay = "inter_shop_delay";
};

// Asks for an interstitial every N-th time its moment comes (a shop opening, a world switch),
// from a player level on and not sooner than a minimum time after its own last attempt.
class InterShower : public InterShowerSettings {
 public:
  InterShower() = default;
  explicit InterShower(const InterShowerSettings& settings) : InterShowerSettings(settings) {}

  // The minimum time counts from now.
  void Initialize();
  // The moment came: counts it, and asks the manager for an interstitial when every condition
  // holds (the counter and the time start again then, whatever the manager does).
  void TryShow();
  bool IsAllowedByLevel();
  bool IsAllowedByTime() const;

  int AllowFromLevelRemote() const;
  int EveryOpensRemote() const;
  float ShopTimeDelayRemote() const;

  int opensCounter() const { return _opensCounter; }

 private:
  bool _IsLevelPassed = false;
  int _opensCounter = 0;
  engine::DateTime _timeLashShowShop;
};

}  // namespace AdNetworks
