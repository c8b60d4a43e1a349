/*
 * Keeps three file-level lists: the installed ids, the launches and the store pages opened.
 * SetInstalled fills the first, and Launch consults it before adding to the second. Id checking
 * rests on Split, which cuts a list at commas and then each id at dots, so empty parts reach
 * IsValidName and are rejected there.
 */
#include "platform/sdk/PackageManager.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine {
namespace {

std::vector<std::string> installed;
std::vector<std::string> launched;
std::vector<std::string> storePages;

constexpr std::string_view kStoreDetailsPage = "market://details?id=";

// Compares ranges directly, so the result does not depend on the locale.
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsValidName(std::string_view name) {
  if (name.empty() || !IsAsciiLetter(name.front())) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// Splits at every separator; "a,,b" gives an empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t end = text.find(separator, start);
    // For "a,b" the first pass takes 1 character from 0; the second starts at 2, finds no
    // separator, and substr cuts the huge count down to the rest.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    // After a trailing separator, start equals the text's size, which substr still accepts, giving
    // a last empty part.
    start = end + 1;
  }
}

}  // namespace

// A single name without a dot passes; "a..b" fails on its empty middle part.
bool PackageManager::IsValidAppId(std::string_view appId) {
  std::vector<std::string_view> names = Split(appId, '.');
  return std::all_of(names.begin(), names.end(), IsValidName);
}

std::optional<std::vector<std::string>> PackageManager::ParseAppIds(std::string_view list) {
  std::vector<std::string> ids;
  // An empty list still splits into one empty part, so it gives nullopt rather than an empty
  // vector.
  for (std::string_view id : Split(list, ',')) {
    if (!IsValidAppId(id)) return std::nullopt;
    ids.emplace_back(id);
  }
  return ids;
}

void PackageManager::SetInstalled(const std::vector<std::string>& appIds) {
  installed.clear();
  for (const std::string& id : appIds) {
    if (IsValidAppId(id))
      installed.push_back(id);
    else
      Log::Warning("Package manager: \"" + id + "\" is not an app id; left out");
  }
}

bool PackageManager::IsInstalled(std::string_view appId) {
  return std::find(installed.begin(), installed.end(), appId) != installed.end();
}

const std::vector<std::string>& PackageManager::Installed() {
  return installed;
}

bool PackageManager::Launch(std::string_view appId) {
  if (!IsInstalled(appId)) {
    Log::Warning("Package manager: cannot launch " + std::string(appId) + ": not installed");
    return false;
  }
  Log::Info("Package manager: launched " + std::string(appId));
  // Launches are kept in order, and a repeated launch is added again.
  launched.emplace_back(appId);
  return true;
}

const std::vector<std::string>& PackageManager::Launched() {
  return launched;
}

// The id is used as given: it is not checked, and the app need not be installed.
void PackageManager::OpenStorePage(std::string_view appId) {
  const std::string page = std::string(kStoreDetailsPage) + std::string(appId);
  Log::Info("Package manager: opened the store page " + page);
  storePages.push_back(page);
}

const std::vector<std::string>& PackageManager::OpenedStorePages() {
  return storePages;
}

// The installed list is left as it is.
void PackageManager::ResetHistory() {
  launched.clear();
  storePages.clear();
}

}  // namespace engine
