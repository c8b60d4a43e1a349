#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/remote/RemoteConfigService.h"
#include "services/WorkerCallGuard.h"

// A default value set on the scene object.
struct FirebaseRemoteDefaultData {
  std::string key;
  std::string value;
};

// A trigger set on the scene object: after the first successful fetch, `action` is raised when the
// key's remote text is exactly `valueCheck`.
struct OnInitAction {
  std::string key;
  std::string valueCheck;
  engine::Event<> action;
};

struct FirebaseRemoteConfigSettings {
  // Registered in this order when the services are ready; the first registration of a key wins.
  std::vector<FirebaseRemoteDefaultData> defaultData;
  // Writes the component's diagnostic lines.
  bool _isLog = false;
};

// The remotely tunable values of the whole game. When the services are ready it registers the
// scene's and the built-in defaults, fetches the remote values once for the launch and activates
// them; on the main thread it then fires the triggers, raises onUpdated and runs the actions that
// waited. GetValue answers typed reads at any time; until the services are ready every read gets
// the caller's default.
class FirebaseRemoteConfigController : public SingletonMono<FirebaseRemoteConfigController>,
                                       public FirebaseRemoteConfigSettings {
 public:
  static constexpr const char* KEY_REWARDED_COUNT = "rewarded_count_1";
  static constexpr const char* KEY_SESSION_LEGTH_TO_INVOKE_BONUS =
      "sessionLenghtToInvokeBonusMessage";
  static constexpr const char* KEY_IS_PART_OF_BONUS_EXPERIMENT = "isPartOfBonusExperiment";

  // Tested in order after the first successful fetch.
  std::vector<OnInitAction> onUpdatedAct;
  // Raised once, on the main thread, after the first successful fetch and its triggers.
  engine::Event<> onUpdated;

  // The key's value read as T (bool, int, float, std::string, int64_t or double); `defValue` when
  // the key has neither a registered default nor a remote value. A text that is not an int or a
  // float reads as 0.
  template <class T>
  T GetValue(std::string_view key, T defValue) const;
  std::string GetValue(std::string_view key, const char* defValue) const;

  // Registers a default text unless the key already has one; from any thread.
  void AddDefault(const std::string& key, const std::string& value);
  // Main thread: runs `a` now once the values are loaded, else right after the first successful
  // fetch; never when no fetch succeeds in this launch.
  void ExecuteWhenInited(std::function<void()> a);
  bool isUpdated() const { return _isUpdated; }

  // On the worker thread, once the services are ready: registers the defaults and fetches.
  void InitializeFirebase();

  void Start() override;

 protected:
  void OnDestroySingleton() override;

 private:
  template <class T, class Convert>
  T Read(std::string_view key, T defValue, Convert convert) const;
  void AddBuiltInDefaults();
  void HandDefaultsOver();
  // On the worker thread.
  void FetchComplete(engine::TaskEnd end);
  void MarkLoaded(const engine::ConfigInfo& info);
  engine::Routine WaitUpdated();
  void CallOnFetched();
  void Log(std::string_view message) const;

  mutable std::mutex _defaultsLock;  // guards defaults and handing them to the service
  engine::RemoteConfigValues defaults;
  bool _defaultsRegistered = false;
  std::atomic<bool> _isUpdated{false};
  std::deque<std::function<void()>> _waitInitTasks;
  std::shared_ptr<engine::RemoteConfigService> _service;
  engine::Subscription _servicesReady;
  std::shared_ptr<WorkerCallGuard<FirebaseRemoteConfigController>> _guard =
      WorkerCallGuard<FirebaseRemoteConfigController>::For(this);
};

template <>
bool FirebaseRemoteConfigController::GetValue<bool>(std::string_view key, bool defValue) const;
template <>
int FirebaseRemoteConfigController::GetValue<int>(std::string_view key, int defValue) const;
template <>
float FirebaseRemoteConfigController::GetValue<float>(std::string_view key, float defValue) const;
template <>
std::string FirebaseRemoteConfigController::GetValue<std::string>(std::string_view key,
                                                                  std::string defValue) const;
template <>
int64_t FirebaseRemoteConfigController::GetValue<int64_t>(std::string_view key,
                                                          int64_t defValue) const;
template <>
double FirebaseRemoteConfigController::GetValue<double>(std::string_view key,
                                                        double defValue) const;

inline std::string FirebaseRemoteConfigController::GetValue(std::string_view key,
                                                            const char* defValue) const {
  return GetValue<std::string>(key, defValue);
}
