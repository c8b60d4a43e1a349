#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/NativeDialog.h"

namespace engine {

// Stand-in for the native-popups package: holds the one dialog shown (there is no queue) and the
// busy indicator. It draws nothing; the game's UI draws the dialog and the user or the automation
// answers it. Every callback runs on the main thread, after the dialog is gone, so a callback may
// show the next dialog.
class NativeDialogs {
 public:
  using Callback = std::function<void()>;

  // A dialog button: its text and what it does.
  struct Button {
    std::string text;
    Callback callback;
  };

  // A rate dialog: rate, decline and remind-later buttons, in that order.
  struct RateRequest {
    std::string title;
    std::string message;
    std::string rateText;
    std::string declineText;
    std::string laterText;
    std::string storeLink;
    Callback onRate;
    Callback onDecline;
    Callback onLater;
    Callback onDismiss;
  };

  static constexpr size_t kMaxButtons = 3;

  // Shows an alert; buttons past the third are dropped. False while another dialog is shown.
  static bool ShowDialog(std::string title, std::string message, std::vector<Button> buttons,
                         Callback onDismiss);
  // Shows the rate dialog. False while another dialog is shown.
  static bool ShowRateDialog(RateRequest request);
  // The dialog shown, or null.
  static const NativeDialog* Current();
  // Closes the shown dialog through its button and runs the button's callback; false with no
  // dialog or no such button.
  static bool Answer(int buttonIndex);
  // Closes the shown dialog without a button and runs its dismissal callback; false with no dialog.
  static bool Dismiss();

  // Closes the shown dialog and the busy indicator without running any callback: a new game
  // starts with nothing shown.
  static void Reset();

  static void ShowBusyIndicator(const std::string& title, const std::string& message);
  static void HideBusyIndicator();
  static bool busyIndicatorShown();
};

}  // namespace engine
