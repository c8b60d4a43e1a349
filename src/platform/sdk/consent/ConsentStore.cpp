/*
 * Keeps the player's two privacy answers between launches as one small JSON object on disk. Load
 * accepts only text that Parse finds to be exactly that object; a file with anything else goes to
 * KeepUnreadable, and the caller sees no choice. Nothing is remembered between calls, so each one
 * works from the path it is given.
 */
#include "platform/sdk/consent/ConsentStore.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/AtomicFile.h"
#include "platform/sdk/UnreadableFile.h"

namespace consent {
namespace {

std::optional<ConsentChoice> Parse(const std::string& text) {
  // The false turns exceptions off: broken JSON gives a discarded value, which fails the is_object
  // test below.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // The contains tests come before the lookups because operator[] on a const object needs the key
  // to exist.
  if (!j.is_object() || j.size() != 2 || !j.contains("ads") || !j.contains("analytics") ||
      !j["ads"].is_boolean() || !j["analytics"].is_boolean())
    return std::nullopt;
  return ConsentChoice{j["ads"].get<bool>(), j["analytics"].get<bool>()};
}

void KeepUnreadable(const std::string& path) {
  const std::string backup = path + "_unreadable";
  const std::error_code ec = engine::MoveUnreadableAside(path);
  engine::Log::Warning(
      "Consent: the stored choice " + path + " is unreadable" +
      (ec ? " and cannot be moved aside (" + ec.message() + ")" : "; kept as " + backup) +
      "; the player is asked again");
}

}  // namespace

std::optional<ConsentChoice> ConsentStore::Load(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;
  const std::optional<std::string> text = engine::ReadWholeFile(path);
  std::optional<ConsentChoice> choice = text ? Parse(*text) : std::nullopt;
  if (!choice) KeepUnreadable(path);
  return choice;
}

bool ConsentStore::Save(const std::string& path, const ConsentChoice& choice) {
  const std::string text =
      nlohmann::json{{"ads", choice.ads}, {"analytics", choice.analytics}}.dump() + "\n";
  std::string error;
  if (engine::WriteFileAtomically(path, text, &error)) return true;
  engine::Log::Warning("Consent: " + error + "; the choice is not kept");
  return false;
}

bool ConsentStore::Forget(const std::string& path) {
  std::error_code ec;
  // Removing a file that is not there sets no error, so forgetting twice still returns true.
  std::filesystem::remove(path, ec);
  if (ec) engine::Log::Warning("Consent: cannot forget the choice " + path + ": " + ec.message());
  return !ec;
}

}  // namespace consent
