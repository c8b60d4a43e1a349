/*
 * Turns a review answer into a one-key JSON file and back. Load reads the file and has Parse check
 * it strictly; text that fails the check goes to KeepUnreadable, so a later Save does not
 * overwrite it.
 */
#include "platform/sdk/review/ReviewAnswerStore.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/AtomicFile.h"
#include "platform/sdk/UnreadableFile.h"

namespace review {
namespace {

std::optional<ReviewAnswer> Parse(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // With exceptions off, text that is not JSON parses to a discarded value, which is no object and
  // is refused here.
  if (!j.is_object() || j.size() != 1 || !j.contains("stars")) return std::nullopt;
  const nlohmann::json& stars = j["stars"];
  if (stars.is_null()) return ReviewAnswer{};
  if (!stars.is_number_integer()) return std::nullopt;
  const int64_t value = stars.get<int64_t>();
  // Checked before narrowing to int: 4294967297 cast first would pass as 1.
  if (value < 1 || value > ReviewAnswerStore::kMaxStars) return std::nullopt;
  return ReviewAnswer{static_cast<int>(value)};
}

void KeepUnreadable(const std::string& path) {
  const std::error_code ec = engine::MoveUnreadableAside(path);
  engine::Log::Warning("Store review: the stored answer " + path + " is unreadable" +
                       (ec ? " and cannot be moved aside (" + ec.message() + ")"
                           : "; kept as " + path + "_unreadable"));
}

}  // namespace

std::optional<ReviewAnswer> ReviewAnswerStore::Load(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> text = engine::ReadWholeFile(path);
  if (!text) return std::nullopt;
  std::optional<ReviewAnswer> answer = Parse(*text);
  // Only text that was read but not understood is moved aside; a null answer is a valid one.
  if (!answer) KeepUnreadable(path);
  return answer;
}

bool ReviewAnswerStore::Save(const std::string& path, const ReviewAnswer& answer) {
  const nlohmann::json stars = answer.stars ? nlohmann::json(*answer.stars) : nlohmann::json();
  std::string error;
  if (engine::WriteFileAtomically(path, nlohmann::json{{"stars", stars}}.dump() + "\n", &error))
    return true;
  engine::Log::Warning("Store review: the answer is not kept: " + error);
  return false;
}

}  // namespace review
