#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The reward popups and the free gift, for the state dump.

// The reward popup in front (the topmost open one): {kind: "mysteryBox", grade, spinning} or
// {kind: "offlineEarning", amount, spinning: false}; null when none is open.
nlohmann::ordered_json DumpRewardPopup();
// The world's free gift: {ready, secondsLeft}; null when its HUD has no gift button.
nlohmann::ordered_json DumpFreeGift(const std::string& world);
