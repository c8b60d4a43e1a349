#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/SingletonBase.h"
#include "services/NativePopupAction.h"
#include "services/NativePopupsSettings.h"

// Shows the native dialogs one at a time: a request made while a dialog is up, or within
// TIME_DELAY seconds of game time after one was shown or closed, waits in a first-in-first-out
// queue. Every way of closing a dialog runs the caller's callback first and then lets the next
// dialog through.
class MobileNativePopupsController : public SingletonMono<MobileNativePopupsController> {
 public:
  using Action = std::function<void()>;

  // Seconds that must pass after a dialog is shown or closed before the next one.
  static constexpr float TIME_DELAY = 0.3f;

  // True while a dialog is up (or was closed less than TIME_DELAY ago).
  static bool isShowingNow() { return _isShowingNow; }
  // The store's page of this app: the page address with "id" set to the package identifier.
  std::string appLink() const;
  void SetSettings(NativePopupsSettings settings) { _settings = std::move(settings); }

  // A dialog with one button.
  void ShowMessage(std::string title, std::string message, std::string btText, Action onAction,
                   Action onDismiss);
  // A dialog with two buttons, first then second.
  void ShowDialog(std::string title, std::string message, std::string btOne, std::string btTwo,
                  Action onActionFirst, Action onActionSecond, Action onDismiss);
  // A dialog with one button per action, in order.
  void ShowCustom(std::string title, std::string message, std::vector<NativePopupAction> actions,
                  Action onDismiss);
  // The rate dialog (rate, decline, later) that opens appLink.
  void ShowRate(std::string title, std::string message, std::string btRate, std::string btCancell,
                std::string btLater, Action onRate, Action onCancelled, Action onLater);

  void PreloaderShow();
  void PreloaderHide();
  void OnPreloaderTimeOut();
  // Runs `a` after `delay` seconds of game time, for as long as this controller lives.
  void WaitExecute(Action a, float delay);
  // Shows a sample dialog for the developer: 1 message, 2 dialog, 3 custom, 4 rate.
  void Test(int cnt);

 protected:
  void AwakeSingleton() override;

 private:
  // Shows `a` now when nothing is up and TIME_DELAY has passed, else queues it.
  void EnqueueMessage(Action a);
  void CheckQueue();
  void RunShown(Action a);
  // The close step every button and dismissal ends with.
  void _OnHide();
  // Shows the busy indicator, then the dialog; the indicator goes 3 s later.
  void _Show(const std::function<bool()>& popup);
  // The caller's callback (when not empty), then the close step.
  Action Wrapped(Action callback);

  std::deque<Action> _msgQueue;
  float timeShow = -1000;
  NativePopupsSettings _settings;
  static inline bool _isShowingNow = false;
};
