/*
 * Loads the remote values on a worker thread and publishes them on the main thread. Start
 * subscribes to the services' readiness and starts WaitUpdated, which checks _isUpdated once a
 * frame. InitializeFirebase collects the defaults, hands them over and fetches; only a successful
 * fetch reaches MarkLoaded, which sets that flag. The defaults are shared between threads under
 * _defaultsLock, while the waiting actions belong to the main thread and have no lock.
 */
#include "services/FirebaseRemoteConfigController.h"

#include <exception>

#include "platform/engine/Log.h"
#include "services/FirebaseInitializer.h"
#include "services/RemoteValueText.h"

namespace {

// Runs a callback of another component; a failure is logged and the rest goes on.
void RunLogged(const std::function<void()>& callback, std::string_view what) {
  // Two handlers, because a callback may throw something not derived from std::exception. An
  // exception that escaped would end the WaitUpdated coroutine and leave the later triggers and
  // actions unrun.
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error("### [FirebaseRemote]: " + std::string(what) + " failed: " + e.what());
  } catch (...) {
    engine::Log::Error("### [FirebaseRemote]: " + std::string(what) + " failed");
  }
}

}  // namespace

void FirebaseRemoteConfigController::Start() {
  FirebaseInitializer* initializer = FirebaseInitializer::instance();
  // Here _service stays null and WaitUpdated is not started: reads return the caller's default,
  // and actions given to ExecuteWhenInited stay queued.
  if (!initializer) return;
  _service = initializer->service();
  // _service has to be set before this subscription, because InitializeFirebase uses it without a
  // null check. The callback holds the guard instead of this, as it comes on the worker thread.
  _servicesReady = initializer->onFirebaseInitializedFirebaseThread.Listen([guard = _guard] {
    guard->Call([](FirebaseRemoteConfigController& self) { self.InitializeFirebase(); });
  });
  StartCoroutine(WaitUpdated());
}

void FirebaseRemoteConfigController::OnDestroySingleton() {
  _servicesReady.Reset();
  // A fetch under way holds its own reference to the guard, so the guard object can outlive this
  // component and its completion must not reach it directly.
  _guard->Close();
}

void FirebaseRemoteConfigController::InitializeFirebase() {
  Log("InitializeFirebase");
  for (const FirebaseRemoteDefaultData& d : defaultData) {
    Log("Add Def " + d.key + " " + d.value);
    AddDefault(d.key, d.value);
  }
  // The built-in defaults come last because emplace keeps an existing entry: if the scene sets
  // rewarded_count_1 to "5", the built-in "2" is ignored.
  AddBuiltInDefaults();
  HandDefaultsOver();
  Log("RemoteConfig configured and ready!");
  Log("Fetching data...");
  _service->FetchAsync(engine::TimeSpan(), [guard = _guard](engine::TaskEnd end) {
    guard->Call([end](FirebaseRemoteConfigController& self) { self.FetchComplete(end); });
  });
}

void FirebaseRemoteConfigController::AddDefault(const std::string& key, const std::string& value) {
  std::lock_guard lock(_defaultsLock);
  if (!defaults.emplace(key, engine::RemoteConfigValue(value)).second) return;
  // Before the hand-over the entry just waits in the map. Afterwards the whole map is sent again,
  // so that the service learns of the late key.
  if (_defaultsRegistered) _service->SetDefaults(defaults);
}

void FirebaseRemoteConfigController::AddBuiltInDefaults() {
  std::lock_guard lock(_defaultsLock);
  defaults.emplace(KEY_REWARDED_COUNT, engine::RemoteConfigValue(std::string("2")));
  defaults.emplace(KEY_SESSION_LEGTH_TO_INVOKE_BONUS, engine::RemoteConfigValue(std::string("10")));
  defaults.emplace(KEY_IS_PART_OF_BONUS_EXPERIMENT, engine::RemoteConfigValue(false));
}

void FirebaseRemoteConfigController::HandDefaultsOver() {
  // The flag and the hand-over share one lock: an AddDefault on another thread either gets its
  // entry into the map before this call, or sees the flag and hands the map over itself. The mutex
  // is not recursive, so AddDefault must not be called while it is held.
  std::lock_guard lock(_defaultsLock);
  _defaultsRegistered = true;
  _service->SetDefaults(defaults);
}

void FirebaseRemoteConfigController::FetchComplete(engine::TaskEnd end) {
  // How the task ended is only logged; the fetch status read from the service below decides. Any
  // status but Success leaves _isUpdated false, and WaitUpdated goes on waiting.
  switch (end) {
    case engine::TaskEnd::Canceled:
      Log("Fetch canceled.");
      break;
    case engine::TaskEnd::Faulted:
      Log("Fetch encountered an error.");
      break;
    case engine::TaskEnd::Completed:
      Log("Fetch completed successfully!");
      break;
  }
  const engine::ConfigInfo info = _service->Info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Pending:
      engine::Log::Info("Latest Fetch call still pending.");
      return;
    case engine::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
        engine::Log::Info("Fetch throttled until " + info.throttledEndTime.ToIso8601());
      else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
        engine::Log::Info("Fetch failed for unknown reason");
      return;
    case engine::LastFetchStatus::Success:
      MarkLoaded(info);
      return;
  }
}

void FirebaseRemoteConfigController::MarkLoaded(const engine::ConfigInfo& info) {
  _service->Activate();
  engine::Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime.ToIso8601() +
                    ").");
  Log("Data loaded!");
  // Set last: the main thread starts the triggers as soon as it sees the flag, and they must read
  // activated values.
  _isUpdated = true;
}

engine::Routine FirebaseRemoteConfigController::WaitUpdated() {
  while (!_isUpdated) co_yield engine::NextFrame{};
  // The flag is already true here, so an ExecuteWhenInited call made by a trigger or an onUpdated
  // listener runs at once, ahead of the actions still queued.
  CallOnFetched();
  RunLogged([this] { onUpdated.Raise(); }, "onUpdated");
  while (!_waitInitTasks.empty()) {
    std::function<void()> task = std::move(_waitInitTasks.front());
    _waitInitTasks.pop_front();
    if (task) RunLogged(task, "a waiting action");
  }
}

void FirebaseRemoteConfigController::ExecuteWhenInited(std::function<void()> a) {
  if (_isUpdated) {
    if (a) RunLogged(a, "an action");
    return;
  }
  _waitInitTasks.push_back(std::move(a));
}

void FirebaseRemoteConfigController::CallOnFetched() {
  Log("CallOnFetched");
  for (const OnInitAction& trigger : onUpdatedAct) {
    std::optional<engine::RemoteConfigValue> value = _service->GetValue(trigger.key);
    // A key without a value is compared as empty text and matches only an empty valueCheck. The
    // comparison is textual: "1" does not match "1.0".
    const std::string text = value ? value->StringValue() : std::string();
    if (text != trigger.valueCheck) {
      Log("event " + trigger.key + " is NOT triggered! Value mismatch");
      continue;
    }
    Log("event " + trigger.key + " is triggered! Value OK!");
    RunLogged([&] { trigger.action.Raise(); }, "the trigger of " + trigger.key);
  }
}

void FirebaseRemoteConfigController::Log(std::string_view message) const {
  if (_isLog) engine::Log::Info("### [FirebaseRemote]: " + std::string(message));
}

template <class T, class Convert>
T FirebaseRemoteConfigController::Read(std::string_view key, T defValue, Convert convert) const {
  // _isLog is tested here as well as in Log, so that a read does not build the message while
  // diagnostics are off.
  if (_isLog) Log("### getvalue " + std::string(key));
  if (!_service) return defValue;
  std::optional<engine::RemoteConfigValue> value = _service->GetValue(key);
  return value ? convert(*value) : defValue;
}

template <>
bool FirebaseRemoteConfigController::GetValue<bool>(std::string_view key, bool defValue) const {
  return Read(key, defValue, [](const engine::RemoteConfigValue& v) { return v.BooleanValue(); });
}

template <>
int FirebaseRemoteConfigController::GetValue<int>(std::string_view key, int defValue) const {
  // The default covers only a missing value. With defValue 3, a stored text "abc" gives 0, not 3.
  return Read(key, defValue, [](const engine::RemoteConfigValue& v) {
    return ParseInvariantInt(v.StringValue());
  });
}

template <>
float FirebaseRemoteConfigController::GetValue<float>(std::string_view key, float defValue) const {
  return Read(key, defValue, [](const engine::RemoteConfigValue& v) {
    return ParseInvariantFloat(v.StringValue());
  });
}

template <>
std::string FirebaseRemoteConfigController::GetValue<std::string>(std::string_view key,
                                                                  std::string defValue) const {
  return Read(key, std::move(defValue),
              [](const engine::RemoteConfigValue& v) { return v.StringValue(); });
}

template <>
int64_t FirebaseRemoteConfigController::GetValue<int64_t>(std::string_view key,
                                                          int64_t defValue) const {
  return Read(key, defValue, [](const engine::RemoteConfigValue& v) { return v.LongValue(); });
}

template <>
double FirebaseRemoteConfigController::GetValue<double>(std::string_view key,
                                                        double defValue) const {
  return Read(key, defValue, [](const engine::RemoteConfigValue& v) { return v.DoubleValue(); });
}
