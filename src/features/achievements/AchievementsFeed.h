#pragma once

// Feeds each world's achievements from core's events: a new highest grade sets discover_gems to
// the grade + 1, a merge counts merge_times, a level sets reach_level, a counted tap on the crate
// button counts tap_crate_times, an opened crate counts open_mystery_boxes (mystery and gift
// crates) or open_crates (the others). A world without a gameplay controller is fed nothing.
// Wired once per process; later calls do nothing.
namespace AchievementsFeed {
void Wire();
}
