#include "services/LogSenderController.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/sdk/logcapture/LogCapturePlugin.h"
#include "services/MobileNativePopupsController.h"

namespace {

logcapture::LogCapturePlugin& plugin() {
  return logcapture::LogCapturePlugin::Instance();
}

void ShowWhereTheCopyIs(const std::string& path) {
  if (MobileNativePopupsController* popups = MobileNativePopupsController::instance())
    popups->ShowMessage("Log saved", "The game's log was saved as " + path, "Ok", {}, {});
}

}  // namespace

void LogSenderController::AwakeSingleton() {
  plugin().SetSavedListener(ShowWhereTheCopyIs);
  if (isEnableNotification) StartLogService();
}

// The service ends with the app, also when it ends without a quit notice.
void LogSenderController::OnDestroySingleton() {
  plugin().stopLogService();
}

void LogSenderController::StartLogService() {
  Log("StartNotify");
  plugin().startLogService(notificationIcon);
}

void LogSenderController::StopLogService() {
  Log("StopNotify");
  plugin().stopLogService();
}

void LogSenderController::InterceptLogs() {
  Log("interceptLogs");
  plugin().interceptLogs();
}

void LogSenderController::InterceptLogs(int64_t time) {
  Log("interceptLogs " + std::to_string(time));
  plugin().interceptLogs(time);
}

void LogSenderController::OnApplicationQuit() {
  StopLogService();
}

void LogSenderController::Update() {
  if (!combos.empty()) TrackGesture(engine::Input::touchCount());
}

void LogSenderController::TrackGesture(int fingers) {
  const int length = static_cast<int>(combos.size());
  _step = std::clamp(_step, 0, length - 1);
  _tar = combos[_step];
  _prev = _step == 0 ? 0 : combos[_step - 1];
  if (fingers == _tar) {
    ++_step;
    Log("###STEP ++ " + std::to_string(_step));
    if (_step >= length) {
      Log("###STEP DONE!");
      InterceptLogs();
      _step = 0;
    }
  } else if (fingers < std::min(_prev, _tar) || fingers > std::max(_prev, _tar)) {
    _step = 0;
    Log("###STEP RESET 0");
  }
  Log("step: " + std::to_string(_step));
}

void LogSenderController::Log(std::string_view line) const {
  if (_isLog) engine::Log::Info("### [LogSender]: " + std::string(line));
}
