/*
 * Passes fixed texts through ShowOkMessage to MobileNativePopupsController, so a message waits its
 * turn behind a dialog already up.
 */
#include "services/VideoMessages.h"

#include "services/MobileNativePopupsController.h"

namespace {

void ShowOkMessage(const char* title, const char* message) {
  // Without a controller the message is dropped. The null callbacks become empty functions, which
  // Wrapped skips.
  if (MobileNativePopupsController* popups = MobileNativePopupsController::instance())
    popups->ShowMessage(title, message, "Ok", nullptr, nullptr);
}

}  // namespace

void VideoMessages::ShowMessageVideoNotWatched() {
  ShowOkMessage("Error", "Please watch entire video to get reward.");
}

void VideoMessages::ShowMessageVideoNotReady() {
  ShowOkMessage("Not ready", "Video is not ready. Please wait and try again.");
}

void VideoMessages::ShowMessageAdsNotReady() {
  ShowOkMessage("", "Ads not ready. Please wait and try again.");
}
