/*
 * Feeds native dialogs to the platform through one gate. The Show methods pack a request into a
 * closure for EnqueueMessage, which runs it at once through RunShown or queues it. The closure
 * calls _Show, and the callbacks it gives the dialog come from Wrapped, so an answer runs the
 * caller's callback and then _OnHide. That restarts the clock in timeShow, frees _isShowingNow
 * after TIME_DELAY and calls CheckQueue for the next request. A dialog that fails to open goes
 * through _OnHide too, so the queue keeps moving.
 */
#include "services/MobileNativePopupsController.h"

#include <utility>

#include "kit/Coroutines.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/NativeDialogs.h"

using engine::NativeDialogs;

namespace {

// How long the busy indicator stays after a dialog is shown.
constexpr float kPreloaderSeconds = 3;

}  // namespace

// The flag is static, so it outlives a controller that went away with a dialog up. Left true, it
// would make the new controller queue its requests with nothing to release them.
void MobileNativePopupsController::AwakeSingleton() {
  // A new controller has an empty queue and has shown nothing yet.
  _isShowingNow = false;
}

std::string MobileNativePopupsController::appLink() const {
  const std::string& page = _settings.storePageUrl;
  // A page address that already has a query is extended: "page?a=1" becomes "page?a=1&id=...",
  // while plain "page" becomes "page?id=...".
  char separator = page.find('?') == std::string::npos ? '?' : '&';
  return page + separator + "id=" + _settings.packageId;
}

void MobileNativePopupsController::ShowMessage(std::string title, std::string message,
                                               std::string btText, Action onAction,
                                               Action onDismiss) {
  ShowCustom(std::move(title), std::move(message), {{std::move(btText), std::move(onAction)}},
             std::move(onDismiss));
}

void MobileNativePopupsController::ShowDialog(std::string title, std::string message,
                                              std::string btOne, std::string btTwo,
                                              Action onActionFirst, Action onActionSecond,
                                              Action onDismiss) {
  ShowCustom(
      std::move(title), std::move(message),
      {{std::move(btOne), std::move(onActionFirst)}, {std::move(btTwo), std::move(onActionSecond)}},
      std::move(onDismiss));
}

void MobileNativePopupsController::ShowCustom(std::string title, std::string message,
                                              std::vector<NativePopupAction> actions,
                                              Action onDismiss) {
  EnqueueMessage([this, title = std::move(title), message = std::move(message),
                  actions = std::move(actions), onDismiss = std::move(onDismiss)] {
    std::vector<NativeDialogs::Button> buttons;
    for (const NativePopupAction& a : actions) buttons.push_back({a.buttonText, Wrapped(a.action)});
    // Capturing by reference is enough, because _Show calls the lambda before it returns.
    _Show([&] { return NativeDialogs::ShowDialog(title, message, buttons, Wrapped(onDismiss)); });
  });
}

void MobileNativePopupsController::ShowRate(std::string title, std::string message,
                                            std::string btRate, std::string btCancell,
                                            std::string btLater, Action onRate, Action onCancelled,
                                            Action onLater) {
  NativeDialogs::RateRequest request{.title = std::move(title),
                                     .message = std::move(message),
                                     .rateText = std::move(btRate),
                                     .declineText = std::move(btCancell),
                                     .laterText = std::move(btLater),
                                     .onRate = std::move(onRate),
                                     .onDecline = std::move(onCancelled),
                                     .onLater = std::move(onLater)};
  EnqueueMessage([this, request = std::move(request)] {
    // The closure's captures are const, so the request is copied before it is changed. Building
    // the link here, not in ShowRate, picks up settings that were set while the request waited.
    NativeDialogs::RateRequest shown = request;
    shown.storeLink = appLink();
    shown.onRate = Wrapped(shown.onRate);
    shown.onDecline = Wrapped(shown.onDecline);
    shown.onLater = Wrapped(shown.onLater);
    shown.onDismiss = Wrapped([] { engine::Log::Info("rate us dialog dismissed!"); });
    _Show([&] { return NativeDialogs::ShowRateDialog(std::move(shown)); });
  });
}

void MobileNativePopupsController::PreloaderShow() {
  NativeDialogs::ShowBusyIndicator("Title", "Message");
}

void MobileNativePopupsController::PreloaderHide() {
  NativeDialogs::HideBusyIndicator();
}

void MobileNativePopupsController::OnPreloaderTimeOut() {
  NativeDialogs::HideBusyIndicator();
}

void MobileNativePopupsController::WaitExecute(Action a, float delay) {
  StartCoroutine(Coroutines::Waiting(std::move(a), delay));
}

void MobileNativePopupsController::Test(int cnt) {
  switch (cnt) {
    case 1:
      ShowMessage("Message", "A sample message.", "Ok", {}, {});
      break;
    case 2:
      ShowDialog("Dialog", "A sample dialog.", "Yes", "No", {}, {}, {});
      break;
    case 3:
      ShowCustom("Custom", "A sample dialog with three buttons.",
                 {{"One", {}}, {"Two", {}}, {"Three", {}}}, {});
      break;
    case 4:
      ShowRate("Rate us", "A sample rate dialog.", "Rate", "No, thanks", "Later", {}, {}, {});
      break;
    default:
      engine::Log::Warning("No sample native dialog " + std::to_string(cnt));
  }
}

void MobileNativePopupsController::EnqueueMessage(Action a) {
  // timeShow starts at -1000, so the first request passes even at game time 0: 0 - (-1000) is
  // above 0.3.
  if (!_isShowingNow && engine::Time::time() - timeShow > TIME_DELAY) {
    RunShown(std::move(a));
    return;
  }
  _msgQueue.push_back(std::move(a));
}

void MobileNativePopupsController::CheckQueue() {
  if (_isShowingNow) {
    WaitExecute([this] { CheckQueue(); }, TIME_DELAY);
    return;
  }
  float sinceShow = engine::Time::time() - timeShow;
  if (sinceShow <= TIME_DELAY) {
    // With 0.2 s gone this waits 0.3 s more, so the next look sees about 0.5 s and passes.
    WaitExecute([this] { CheckQueue(); }, sinceShow + 0.1f);
    return;
  }
  if (_msgQueue.empty()) return;
  Action next = std::move(_msgQueue.front());
  // The entry leaves the queue before it runs, so a later check cannot show it again.
  _msgQueue.pop_front();
  RunShown(std::move(next));
}

void MobileNativePopupsController::RunShown(Action a) {
  // Set before the call, so that a request made from inside `a` is queued, and so that the release
  // _OnHide schedules after a failed opening is not undone.
  _isShowingNow = true;
  timeShow = engine::Time::time();
  a();
}

void MobileNativePopupsController::_OnHide() {
  // The pause counts from the close, not from the opening. The flag stays true until the pause
  // ends, so requests that arrive meanwhile are queued.
  timeShow = engine::Time::time();
  WaitExecute(
      [this] {
        _isShowingNow = false;
        CheckQueue();
      },
      TIME_DELAY);
}

void MobileNativePopupsController::_Show(const std::function<bool()>& popup) {
  PreloaderShow();
  // A failed opening runs the close step here. Without it _isShowingNow would stay true and hold
  // back the queue.
  if (!popup()) {
    engine::Log::Error("The native dialog could not be shown; the next one goes ahead");
    _OnHide();
  }
  WaitExecute([this] { OnPreloaderTimeOut(); }, kPreloaderSeconds);
}

MobileNativePopupsController::Action MobileNativePopupsController::Wrapped(Action callback) {
  // An answer that arrives after the controller is gone still runs the caller's callback but skips
  // the close step. The callback goes first, while _isShowingNow is still true, so a dialog it
  // asks for is queued.
  return [self = engine::Ref<MobileNativePopupsController>(this), callback = std::move(callback)] {
    if (callback) callback();
    if (self) self->_OnHide();
  };
}
