#pragma once

#include <nlohmann/json.hpp>

// The rate-us flow and the review panel: {"asked": already rated on this installation, "counted":
// events counted, "secondsToNextShow": how long until asking is allowed (0: it is; null before the
// flow started),
// "panelOpen": the "Rate this game" panel is up, "stars": the last answer's stars (null: none
// given, or the panel was closed)}.
nlohmann::ordered_json DumpRateUs();
// The log capture: {"running": the log service runs, "step": the hidden gesture's next step,
// "lastCopy": the path of the last copy written, or null}.
nlohmann::ordered_json DumpLogSender();
