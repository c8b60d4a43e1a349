/*
 * Implements core's RemoteValues on top of the remote configuration controller. Each read looks
 * the controller up afresh, so it may appear or go away between reads.
 */
#include "game/wiring/RemoteValuesRelay.h"

#include "core/RemoteValues.h"
#include "services/FirebaseRemoteConfigController.h"

namespace {

class RemoteConfigValues : public RemoteValues {
 public:
  bool GetBool(const std::string& key, bool fallback) const override { return Get(key, fallback); }
  int GetInt(const std::string& key, int fallback) const override { return Get(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override {
    return Get(key, fallback);
  }
  // A missing controller counts as fetched, so that code waiting for values does not wait for a
  // fetch nobody will make.
  bool IsFetched() const override {
    const FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
    return !remote || remote->isUpdated();
  }

 private:
  // T is deduced from the fallback, whose type thus picks the typed read.
  template <class T>
  static T Get(const std::string& key, T fallback) {
    const FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
    return remote ? remote->GetValue<T>(key, fallback) : fallback;
  }
};

}  // namespace

void RemoteValuesRelay::Install() {
  // Static because Set receives its address, which has to stay valid after this call.
  static const RemoteConfigValues values;
  RemoteValues::Set(&values);
}
