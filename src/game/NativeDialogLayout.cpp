/*
 * Places a native dialog's box and buttons for a screen size and tells which of them a tap meets.
 * A tap has to be tested against a layout made for the same screen size and number of buttons.
 */
#include "game/NativeDialogLayout.h"

#include <algorithm>

NativeDialogLayout LayoutNativeDialog(float screenWidth, float screenHeight, size_t buttonCount) {
  NativeDialogLayout layout;
  layout.box = {screenWidth * 0.2f, screenHeight * 0.3f, screenWidth * 0.6f, screenHeight * 0.4f};
  layout.line = std::max(18.f, screenHeight * 0.035f);
  const engine::Rect& box = layout.box;
  // On a screen 1000 wide the box is 600, so two buttons get 300 each and are 284 wide after the
  // margins. The minimum of 1 avoids a division by zero without buttons.
  const float width = box.width / static_cast<float>(std::max<size_t>(buttonCount, 1));
  for (size_t i = 0; i < buttonCount; ++i)
    layout.buttons.push_back(
        {box.x + width * static_cast<float>(i) + 8, box.y + 8, width - 16, layout.line * 2});
  return layout;
}

NativeDialogTap TapOnNativeDialog(const NativeDialogLayout& layout, engine::Vec2 screen) {
  if (!layout.box.Contains(screen)) return {true, std::nullopt};
  for (size_t i = 0; i < layout.buttons.size(); ++i)
    if (layout.buttons[i].Contains(screen)) return {false, static_cast<int>(i)};
  return {};
}
