#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace AdNetworks {

// The label every show request hands the SDK: the remote main part, then any custom parts.
class Placements {
 public:
  static constexpr const char* PLACEMENT_KEY_REMOTE = "max_placement";

  // Takes the main part from the remote configuration now if it was fetched, else at its fetch.
  static void RetrievePlacements();
  static void Set(std::optional<std::string> plc);
  // "max_placement_invalid" until the main part arrived; then it and the custom parts.
  static std::string Get();
  // Sets the part under `identifier` ("plc_" + the count of parts when empty).
  static void AddPlacementCustom(const std::string& placement, std::string identifier);
  // Forgets everything (a new launch).
  static void Clear();

 private:
  static void OnFirebaseUpdate();
  static std::string _GetPlacementsCust();

  static inline std::optional<std::string> _placementCurrent;
  static inline bool _isRetrieved = false;
  // In insertion order; a part set again keeps its place.
  static inline std::vector<std::pair<std::string, std::string>> _placementsCustom;
  static inline engine::Subscription _updateSubscription;
};

}  // namespace AdNetworks
