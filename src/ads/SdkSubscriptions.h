#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace AdNetworks {

// The SDK event handlers one adapter holds; they end together.
class SdkSubscriptions {
 public:
  template <class... Args, class Handler>
  void Add(engine::Event<Args...>& event, Handler handler) {
    _subscriptions.push_back(event.Listen(std::move(handler)));
  }
  void Clear() { _subscriptions.clear(); }
  bool empty() const { return _subscriptions.empty(); }

 private:
  std::vector<engine::Subscription> _subscriptions;
};

// An event concerns a unit when its id contains the unit's identifier.
inline bool ConcernsUnit(const std::string& eventId, const std::string& identifier) {
  return eventId.find(identifier) != std::string::npos;
}

}  // namespace AdNetworks
