#pragma once

// Counts every new item grade towards the rate-us flow and checks at once whether to ask for a
// review: right after the field announces the grade, so after the new-item popup opened. Wired
// once per process; later calls do nothing.
namespace RateUsRelay {
void Wire();
}
