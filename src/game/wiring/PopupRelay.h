#pragma once

// Opens the popups that what the game announces calls for: the level-up popup once per place a
// new level adds, and the returning popup when time away earned coins worth showing. Wired once
// per process; later calls do nothing.
namespace PopupRelay {
void Wire();
}
