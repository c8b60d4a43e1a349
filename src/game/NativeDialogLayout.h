#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

// Where the window draws a native dialog, in screen pixels (origin bottom-left): the box in the
// middle, its text line height, and its buttons in a row along the bottom of the box.
struct NativeDialogLayout {
  engine::Rect box;
  float line = 0;
  std::vector<engine::Rect> buttons;
};

NativeDialogLayout LayoutNativeDialog(float screenWidth, float screenHeight, size_t buttonCount);

// What a tap at a screen point means to the dialog: outside the box (which dismisses it, as on a
// phone), or on the box and on which button, if any.
struct NativeDialogTap {
  bool outside = false;
  std::optional<int> button;
};
NativeDialogTap TapOnNativeDialog(const NativeDialogLayout& layout, engine::Vec2 screen);
