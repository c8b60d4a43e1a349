#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/SingletonBase.h"

// The log capture's scene values.
struct LogSenderSettings {
  bool isEnableNotification = true;  // start the log service (with its notification) at creation
  // The launcher icon the log service's notification shows.
  std::string notificationIcon = "ic_launcher";
  // The hidden gesture: the finger counts to reach, in order (0: no finger on the screen).
  std::vector<int> combos{4, 0, 2, 0, 4, 0, 1, 0, 5};
  bool _isLog = false;
};

// Drives the native log-capture plug-in: its log service runs from creation to quit, and the
// hidden gesture (a sequence of finger counts on the screen) hands the captured log over. Where
// the plug-in put the copy is shown in a native message.
class LogSenderController : public SingletonMono<LogSenderController>, public LogSenderSettings {
 public:
  void StartLogService();
  void StopLogService();
  void InterceptLogs();
  void InterceptLogs(int64_t time);
  int step() const { return _step; }

  void Update() override;
  void OnApplicationQuit() override;

 protected:
  void AwakeSingleton() override;
  void OnDestroySingleton() override;

 private:
  // One frame of the gesture with this many fingers on the screen.
  void TrackGesture(int fingers);
  void Log(std::string_view line) const;

  int _tar = 0;
  int _prev = 0;
  int _step = 0;
};
