#pragma once

#include <string>

// Where this app's store page is; the game sets its own values at start.
struct NativePopupsSettings {
  std::string storePageUrl = "https://play.google.com/store/apps/details";
  std::string packageId = "com.example.mergeidle";
};
