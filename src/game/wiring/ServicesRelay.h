#pragma once

// Passes what the game announces on to the statistics and progress-reporting services: a merge
// scores 1 for the reporter, a level and a tutorial step reached go to the statistics. Wired
// once per process; later calls do nothing.
namespace ServicesRelay {
void Wire();
}
