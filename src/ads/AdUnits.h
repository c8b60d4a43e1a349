#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdUnitType.h"

namespace AdNetworks {

class AdNetworksManager;

// What the ad settings say of one kind: the default unit and the named custom units.
template <class S>
struct AdUnitsSettings {
  S unit;
  std::vector<S> custom;
};

// The units of one kind: the default unit and the named custom units, in a fixed order.
template <class T>
class AdUnits {
 public:
  AdUnits() : _adUnit(std::make_shared<T>()) {}
  template <class S>
  explicit AdUnits(const AdUnitsSettings<S>& settings)
      : _adUnit(std::make_shared<T>(settings.unit)) {
    for (const S& custom : settings.custom) _adUnitsCustom.push_back(std::make_shared<T>(custom));
  }

  T& adUnit() const { return *_adUnit; }
  const std::vector<std::shared_ptr<T>>& adUnitsCustom() const { return _adUnitsCustom; }

  // The first custom unit of that name; the default unit for an empty name or none matching.
  T& GetAdUnit(const std::string& name) const {
    if (name.empty()) return *_adUnit;
    for (const auto& unit : _adUnitsCustom)
      if (unit->name() == name) return *unit;
    return *_adUnit;
  }

  void Initialize(bool consent, AdNetworksManager* caller) {
    ForEach([&](T& unit) { unit.Initialize(consent, caller); });
  }
  void Dispose() {
    ForEach([](T& unit) { unit.Dispose(); });
  }
  void CountersReset(bool isTotal) {
    ForEach([&](T& unit) { unit.CountersReset(isTotal); });
  }

  bool isShowing() const {
    bool showing = false;
    ForEach([&](T& unit) { showing = showing || unit.loadStatus() == LoadStatus::showing; });
    return showing;
  }
  int countersShow() const { return Sum(&T::counterShow); }
  int countersShowTotal() const { return Sum(&T::counterShowTotal); }
  int countersClick() const { return Sum(&T::counterClick); }
  int countersClickTotal() const { return Sum(&T::counterClickTotal); }

  bool isNotReadyDebug() const { return _isNotReadyDebug; }
  void setNotReadyDebug(bool value) {
    _isNotReadyDebug = value;
    ForEach([&](T& unit) { unit.isNotReadyDebug = value; });
  }

  // The default unit first, then the custom units in order.
  template <class F>
  void ForEach(F&& f) const {
    f(*_adUnit);
    for (const auto& unit : _adUnitsCustom) f(*unit);
  }

 protected:
  template <class Counter>
  int Sum(Counter counter) const {
    int sum = 0;
    ForEach([&](T& unit) { sum += (unit.*counter)(); });
    return sum;
  }

 private:
  std::shared_ptr<T> _adUnit;
  std::vector<std::shared_ptr<T>> _adUnitsCustom;
  bool _isNotReadyDebug = false;
};

}  // namespace AdNetworks
