#pragma once

#include <nlohmann/json.hpp>

// The player's privacy answers as the game heard them: {ads, analytics}, each true, false or
// null while unanswered.
nlohmann::ordered_json DumpConsent();
// The analytics service's events: those waiting for consent or readiness, those sent, and
// whether the engine's usage analytics is on.
nlohmann::ordered_json DumpAnalytics();
