#pragma once

#include <nlohmann/json.hpp>

// The player's audio settings and what was heard, for the state dump.

// {sound, music}: whether effects and music are switched on (as stored).
nlohmann::ordered_json DumpSettings();
// {recent, music}: the names of the last sounds started (effects and tracks, oldest first, at
// most ten) and the track playing now (empty when silent).
nlohmann::ordered_json DumpAudio();
