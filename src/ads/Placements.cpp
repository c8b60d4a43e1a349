/*
 * Holds the ad label in static state shared by the whole program: a main part and a list of keyed
 * custom parts. RetrievePlacements hands a fetched remote value to Set, or else listens for the
 * update, whose handler calls it again. Get joins the two parts and may be called at any time;
 * Clear also ends a pending wait.
 */
#include "ads/Placements.h"

#include <algorithm>

#include "kit/RVDebug.h"
#include "services/FirebaseRemoteConfigController.h"

namespace AdNetworks {

void Placements::RetrievePlacements() {
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  // Without a controller nothing is subscribed, so the main part stays unset until another call.
  if (!remote) return;
  if (remote->isUpdated()) {
    const std::string value = remote->GetValue(PLACEMENT_KEY_REMOTE, "");
    Set(value);
    return;
  }
  _updateSubscription = remote->onUpdated.Listen([] { OnFirebaseUpdate(); });
}

void Placements::OnFirebaseUpdate() {
  // The old subscription ends first, as RetrievePlacements makes a new one if the values are still
  // not there.
  _updateSubscription.Reset();
  RetrievePlacements();
}

void Placements::Set(std::optional<std::string> plc) {
  _isRetrieved = true;
  _placementCurrent = std::move(plc);
  RVKit::RVDebug::Log("Retrieved placement: " + _placementCurrent.value_or(""));
}

std::string Placements::Get() {
  if (!_isRetrieved) return "max_placement_invalid";
  return _placementCurrent.value_or("") + _GetPlacementsCust();
}

void Placements::AddPlacementCustom(const std::string& placement, std::string identifier) {
  if (identifier.empty()) identifier = "plc_" + std::to_string(_placementsCustom.size());
  auto it = std::find_if(_placementsCustom.begin(), _placementsCustom.end(),
                         [&](const auto& part) { return part.first == identifier; });
  if (it != _placementsCustom.end())
    it->second = placement;
  else
    _placementsCustom.emplace_back(std::move(identifier), placement);
}

std::string Placements::_GetPlacementsCust() {
  if (_placementsCustom.empty()) return "";
  std::string result = "|";
  // Parts a and b give "|a b", which Get appends to the main part.
  for (size_t i = 0; i < _placementsCustom.size(); ++i)
    result += (i ? " " : "") + _placementsCustom[i].second;
  RVKit::RVDebug::Log("Placement custom: " + result);
  return result;
}

void Placements::Clear() {
  _updateSubscription.Reset();
  _placementCurrent.reset();
  _isRetrieved = false;
  _placementsCustom.clear();
}

}  // namespace AdNetworks
