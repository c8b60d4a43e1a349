#pragma once

#include <nlohmann/json.hpp>

// What the advertising layer shows and counts, for the state dump.

// The full-screen ad in front (kind, unit id, placement, seconds shown), or null.
nlohmann::ordered_json DumpAdInFront();
// The banner on screen (whether it is shown, its edge): the first shown one, else the first one
// created; null when there is none.
nlohmann::ordered_json DumpBanner();
// Every ad unit in use, banners, interstitials then rewarded videos, each kind's default first:
// its kind, name, ad-unit id, load status, shows and clicks. Empty until the units are set up.
nlohmann::ordered_json DumpAdUnits();
// The pacing of interstitials: seconds since the last full-screen ad, whether an interstitial has
// shown in this game, and the moments each trigger has counted since its last attempt.
nlohmann::ordered_json DumpAdIntervals();
