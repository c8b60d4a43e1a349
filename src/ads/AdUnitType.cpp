/*
 * Turns a load status into its name for log lines; a value outside the enum reads as "none".
 */
#include "ads/AdUnitType.h"

namespace AdNetworks {

const char* LoadStatusName(LoadStatus status) {
  switch (status) {
    case LoadStatus::none:
      return "none";
    case LoadStatus::loading:
      return "loading";
    case LoadStatus::loaded:
      return "loaded";
    case LoadStatus::showing:
      return "showing";
    case LoadStatus::failed:
      return "failed";
  }
  return "none";
}

}  // namespace AdNetworks
