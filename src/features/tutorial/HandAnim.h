#pragma once

// The gestures a tutorial hand plays, as its animator's "state" number.
enum class HandAnim { idle = 0, click = 1, swipe = 2 };
