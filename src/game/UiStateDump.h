#pragma once

#include <nlohmann/json.hpp>

// What the interface shows, for the state dump.

// The names of the open popups, in drawing order (the last one on top).
nlohmann::ordered_json DumpPopups();
// The texts the shown world's HUD shows now, and whether the full-field label and the hint hand
// are shown; null when no world is shown.
nlohmann::ordered_json DumpHud();
// The native dialog shown now (title, text, button texts), or null.
nlohmann::ordered_json DumpDialog();
