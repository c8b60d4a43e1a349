#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stand-in for the phone's package manager: the apps installed beside the game are the ones it
// was told of (a setting, or the command line), none by default. Main thread only.
class PackageManager {
 public:
  // An app id: dot-separated names, each a letter followed by letters, digits or "_".
  static bool IsValidAppId(std::string_view appId);
  // A comma-separated list of app ids; nullopt when any of them is empty or not valid.
  static std::optional<std::vector<std::string>> ParseAppIds(std::string_view list);

  // Replaces the installed apps; an id that is not valid is left out with a warning.
  static void SetInstalled(const std::vector<std::string>& appIds);
  static bool IsInstalled(std::string_view appId);
  static const std::vector<std::string>& Installed();

  // Starts an installed app. The stand-in starts nothing: it logs the launch and keeps it in
  // Launched(). False, logged, when the app is not installed.
  static bool Launch(std::string_view appId);
  static const std::vector<std::string>& Launched();
  // Opens the store's details page of the app. The stand-in logs the page's address and keeps it
  // in OpenedStorePages().
  static void OpenStorePage(std::string_view appId);
  static const std::vector<std::string>& OpenedStorePages();
  // Forgets the launches and the pages opened.
  static void ResetHistory();
};

}  // namespace engine
