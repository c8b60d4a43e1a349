#pragma once

// The messages the rewarded-video offers share, shown as native dialogs with one "Ok"
// button that does nothing more.
class VideoMessages {
 public:
  VideoMessages() = delete;

  // The video was closed before its end, so there is no reward.
  static void ShowMessageVideoNotWatched();
  // No video is loaded yet.
  static void ShowMessageVideoNotReady();
  // No ad is loaded yet (the offers on the HUD), without a title.
  static void ShowMessageAdsNotReady();
};
