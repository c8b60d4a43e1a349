/*
 * Gives the advertising code delayed and network-dependent callbacks, a clock and reads of remote
 * values. The callbacks run as coroutines started on the owning manager, while the clock, the
 * remote reads and the reachability test are static and need no manager.
 */
#include "ads/AdNetworksHelper.h"

#include "ads/AdNetworksManager.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Engine.h"
#include "services/FirebaseRemoteConfigController.h"

namespace AdNetworks {

namespace {
constexpr float kReachabilityPollSeconds = 5.f;
}  // namespace

bool AdNetworksHelper::isInternetConnectionAvailable() {
  return !_reachability || _reachability();
}

void AdNetworksHelper::SetReachability(Reachability reachability) {
  _reachability = std::move(reachability);
}

void AdNetworksHelper::WaitInternetConnection(Action a) {
  _owner.StartCoroutine(_WaitInternetConnection(std::move(a)));
}

// The action is taken by value, so it lives in the coroutine across the waits. Reachability is
// tested before the first wait, so a reachable network costs no delay.
engine::Routine AdNetworksHelper::_WaitInternetConnection(Action a) {
  while (!isInternetConnectionAvailable())
    co_yield engine::WaitForSeconds{kReachabilityPollSeconds};
  if (a) a();
}

void AdNetworksHelper::ActionDelayed(Action a, float delay) {
  _owner.StartCoroutine(ActionDelayedCo(std::move(a), delay));
}

engine::Routine AdNetworksHelper::ActionDelayedCo(Action a, float delay) {
  co_yield engine::WaitForSecondsRealtime{delay};
  if (a) a();
}

void AdNetworksHelper::ActionDelayedMaxDepends(Action a) {
  // For example, 0.4 s after the units' initialisation the delay is 1 s; at 3 s it is 0.01 s.
  ActionDelayed(std::move(a), _owner.secondsAfterInit() < 1.f ? 1.f : 0.01f);
}

engine::DateTime AdNetworksHelper::UtcNow() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->clock().UtcNow() : engine::DateTime::SystemUtcNow();
}

int AdNetworksHelper::CurrentTime() {
  const engine::DateTime now = UtcNow();
  const engine::DateTime origin = engine::DateTime::FromCivil(2017, 1, 1);
  // A tick is 100 ns, so 10,000,000 make a second and a part of a second is dropped. The int holds
  // the result until 2085.
  return static_cast<int>((now.Ticks() - origin.Ticks()) / 10'000'000);
}

float AdNetworksHelper::GetRemote(const std::string& key, float defValue) {
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  return remote ? remote->GetValue<float>(key, defValue) : defValue;
}

int AdNetworksHelper::GetRemoteInt(const std::string& key, int defValue) {
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  return remote ? remote->GetValue<int>(key, defValue) : defValue;
}

bool AdNetworksHelper::IsRemoteUpdated() {
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  // False also when there is no remote configuration controller.
  return remote && remote->isUpdated();
}

}  // namespace AdNetworks
