#pragma once

namespace engine {

// Stand-in for the phone's network reachability: reachable unless a setting (the command line)
// says the phone is offline. Main thread only.
class NetworkReachability {
 public:
  static void SetOffline(bool offline) { _offline = offline; }
  static bool IsReachable() { return !_offline; }

 private:
  static inline bool _offline = false;
};

}  // namespace engine
