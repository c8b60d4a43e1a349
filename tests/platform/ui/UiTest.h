#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "support/TestEngine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// Expects two rectangles to match within a hundredth of a pixel.
void ExpectRect(engine::Rect actual, engine::Rect expected);

// A scene with UI on a window of a chosen size, and a mouse to point with.
class UiTest : public testing_support::EngineTest {
 protected:
  UiTest();
  ~UiTest() override;

  void SetScreen(int width, int height);
  // A canvas scaled for 1920x1080 (Expand).
  engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
  // An element anchored at its parent's lower-left corner, at x, y with width w and height h
  // (in the parent's units, pivot at the lower-left corner).
  engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent,
                                  engine::Rect placed);
  engine::Image* MakeImage(const std::string& name, engine::GameObject* parent,
                           engine::Rect placed);
  engine::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                             engine::Rect placed, int* clicks);

  // Moves the mouse, then presses or releases the primary button, each followed by a frame.
  void MoveTo(engine::Vec2 screen);
  void Press(engine::Vec2 screen);
  void Release(engine::Vec2 screen);
  void Tap(engine::Vec2 screen);
};
