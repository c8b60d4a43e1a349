#pragma once

#include <functional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Routine.h"

namespace AdNetworks {

class AdNetworksManager;

// The manager's timing tools for its units (routines on the manager: they end with it) and the
// advertising layer's reads of the remote configuration.
class AdNetworksHelper {
 public:
  using Action = std::function<void()>;
  using Reachability = std::function<bool()>;

  explicit AdNetworksHelper(AdNetworksManager& owner) : _owner(owner) {}

  // Whether the network is reachable; the process-wide answer set with SetReachability
  // (reachable when none is set).
  static bool isInternetConnectionAvailable();
  static void SetReachability(Reachability reachability);

  // Runs the action once the network is reachable, testing every 5 s of scaled game time.
  void WaitInternetConnection(Action a);
  // Runs the action after `delay` seconds of real time.
  void ActionDelayed(Action a, float delay);
  // 1 s while the units were initialised less than 1 s of game time ago, else 0.01 s.
  void ActionDelayedMaxDepends(Action a);

  // The engine clock's UTC now (the system's without an engine).
  static engine::DateTime UtcNow();
  // Whole seconds from 2017-01-01 00:00:00 UTC to the engine clock's now.
  static int CurrentTime();
  // The remote value under `key`, or `defValue` without a remote configuration.
  static float GetRemote(const std::string& key, float defValue);
  static int GetRemoteInt(const std::string& key, int defValue);
  static bool IsRemoteUpdated();

 private:
  static engine::Routine _WaitInternetConnection(Action a);
  static engine::Routine ActionDelayedCo(Action a, float delay);

  AdNetworksManager& _owner;
  static inline Reachability _reachability;
};

}  // namespace AdNetworks
