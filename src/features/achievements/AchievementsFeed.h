#pragma once

// Feeds each world's achievements (its AchievementsController) from core's events: a new highest
// grade sets discover_gems to the grade + 1, a merge counts merge_times, a level sets reach_level,
// a purchase counts buy_gems, a counted tap on the crate button counts tap_crate_times, an opened
// crate counts open_mystery_boxes (mystery and gift crates) or open_crates (the others). Every
// merge result and every item out of a crate adds its grade's points. A world without
// achievements is fed nothing. Wired once per process; later calls do nothing.
namespace AchievementsFeed {
void Wire();
}
