/*
 * Gives a dependency status its name as a constant text, with a value outside the enumeration
 * reading as "UnavailableOther".
 */
#include "platform/sdk/remote/RemoteConfigStatus.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

}  // namespace engine
