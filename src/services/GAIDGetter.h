#pragma once

#include <deque>
#include <functional>
#include <string>

#include "kit/SingletonBase.h"
#include "platform/engine/Routine.h"

// Obtains the device's advertising identifier from the native plug-in once per launch, keeps it
// in memory and runs the actions that wait for it, in the order they were queued, as soon as it
// arrives (at once when it is known already). The identifier is never stored in the preference
// store and never written to the log.
class GAIDGetter : public SingletonMono<GAIDGetter> {
 public:
  using Action = std::function<void()>;
  using GaidAction = std::function<void(const std::string&)>;

  // Seconds of game time between a failed ask and the next one.
  static constexpr float kRetrySeconds = 5;

  static bool isGaidSet() { return _isGaidSet; }
  static const std::string& gaid() { return _gaid; }
  static bool isGaidRetrieving() { return _isGaidRetrieving; }

  static void ExecuteOnGaid(Action a);
  static void ExecuteOnGaid(GaidAction a);
  // Asks the plug-in now; its answer reaches the scene object named `objectName`.
  static void GetGaid(const std::string& objectName);
  // A new launch: nothing known, nothing asked, nothing queued.
  static void Reset();

  // The plug-in's answers.
  void SubmitGaid(const std::string& value);
  void SubmitError(const std::string& errorMessage);

 protected:
  void AwakeSingleton() override;

 private:
  void _RetrieveGaid();
  static void CheckTasksExec();
  engine::Routine RetryLater();

  static inline bool _isGaidSet = false;
  static inline bool _isGaidRetrieving = false;
  static inline std::string _gaid;
  static inline std::deque<Action> _q;
};
