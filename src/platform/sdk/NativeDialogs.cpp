/*
 * Holds at most one dialog, together with its callbacks, in the file-level shown. ShowDialog and
 * ShowRateDialog both build a ShownDialog and pass it to Open, which refuses it while another is
 * held. Answer and Dismiss pick one callback and end in CloseAndRun. The busy indicator is a
 * separate flag that dialogs neither set nor clear.
 */
#include "platform/sdk/NativeDialogs.h"

#include <optional>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {
namespace {

struct ShownDialog {
  NativeDialog dialog;
  std::vector<NativeDialogs::Callback> callbacks;  // one per button
  NativeDialogs::Callback onDismiss;
};

// Main thread only, like the package it stands in for.
std::optional<ShownDialog> shown;
bool busyIndicator = false;

bool Open(ShownDialog next) {
  if (shown) {
    Log::Warning("Native dialog \"" + next.dialog.title + "\" not shown: \"" + shown->dialog.title +
                 "\" is still shown");
    return false;
  }
  Log::Info("Native dialog shown: \"" + next.dialog.title + "\"");
  shown = std::move(next);
  return true;
}

// Takes the callback by value because the reset destroys the ShownDialog it came from. Resetting
// first also leaves the slot free, so Open accepts a dialog that the callback shows.
void CloseAndRun(NativeDialogs::Callback callback) {
  shown.reset();
  // Calling an empty std::function would throw, so a button without a callback just closes the
  // dialog.
  if (callback) callback();
}

}  // namespace

bool NativeDialogs::ShowDialog(std::string title, std::string message, std::vector<Button> buttons,
                               Callback onDismiss) {
  if (buttons.size() > kMaxButtons) {
    Log::Warning("Native dialog \"" + title + "\" has " + std::to_string(buttons.size()) +
                 " buttons: only the first three are shown");
    buttons.resize(kMaxButtons);
  }
  ShownDialog next{{NativeDialog::Kind::Alert, std::move(title), std::move(message), {}, {}},
                   {},
                   std::move(onDismiss)};
  // Texts and callbacks are pushed in step, so one index serves both. With no buttons the alert
  // still opens, but Answer then refuses every index.
  for (Button& b : buttons) {
    next.dialog.buttons.push_back(std::move(b.text));
    next.callbacks.push_back(std::move(b.callback));
  }
  return Open(std::move(next));
}

bool NativeDialogs::ShowRateDialog(RateRequest r) {
  // The texts and callbacks must stay in the same order: 0 is rate, 1 is decline, 2 is later.
  return Open({{NativeDialog::Kind::Rate,
                std::move(r.title),
                std::move(r.message),
                {std::move(r.rateText), std::move(r.declineText), std::move(r.laterText)},
                std::move(r.storeLink)},
               {std::move(r.onRate), std::move(r.onDecline), std::move(r.onLater)},
               std::move(r.onDismiss)});
}

// The pointer leads into shown, so it must not be used once the dialog has been closed.
const NativeDialog* NativeDialogs::Current() {
  return shown ? &shown->dialog : nullptr;
}

bool NativeDialogs::Answer(int buttonIndex) {
  if (!shown) {
    Log::Warning("No native dialog to answer");
    return false;
  }
  // With two buttons, 0 and 1 pass while -1 and 2 are refused, and the dialog stays open.
  if (buttonIndex < 0 || buttonIndex >= static_cast<int>(shown->callbacks.size())) {
    Log::Warning("Native dialog \"" + shown->dialog.title + "\" has no button " +
                 std::to_string(buttonIndex));
    return false;
  }
  CloseAndRun(std::move(shown->callbacks[buttonIndex]));
  return true;
}

bool NativeDialogs::Dismiss() {
  if (!shown) {
    Log::Warning("No native dialog to dismiss");
    return false;
  }
  CloseAndRun(std::move(shown->onDismiss));
  return true;
}

void NativeDialogs::Reset() {
  shown.reset();
  busyIndicator = false;
}

void NativeDialogs::ShowBusyIndicator(const std::string& title, const std::string& message) {
  Log::Info("Busy indicator shown: \"" + title + "\", \"" + message + "\"");
  busyIndicator = true;
}

// The indicator is a flag, not a count: one hide ends any number of shows.
void NativeDialogs::HideBusyIndicator() {
  busyIndicator = false;
}

bool NativeDialogs::busyIndicatorShown() {
  return busyIndicator;
}

}  // namespace engine
