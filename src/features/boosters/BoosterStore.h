#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"

// The stored values of a booster (under its key "booster_W_T") that need more than a plain read:
// the end time, which may be missing or unreadable, and the activation count, which must lie
// within its cap. What cannot be used is kept aside under its key + "_unreadable" first.
namespace BoosterStore {

// Where the end time ("_time") and the activation count ("_count") of the booster `key` live.
std::string TimeKey(const std::string& key);
std::string CountKey(const std::string& key);

// The stored end time; nothing when none is stored or it cannot be read (then with a warning
// that a fresh cooldown starts).
std::optional<engine::DateTime> ReadTimeNext(const std::string& key);
// Keeps the stored end time aside before it is overwritten because of `reason`.
void KeepTimeNextAside(const std::string& key, std::string_view reason);
// A stored activation count outside 0..maxBuyCount is kept aside and reset to 0.
void CheckBuyCounter(const std::string& key, int maxBuyCount);

}  // namespace BoosterStore
