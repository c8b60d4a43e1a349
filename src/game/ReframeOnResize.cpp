/*
 * Compares the screen size with the last one seen and asks for a new framing only on a change.
 */
#include "game/ReframeOnResize.h"

#include "core/CameraController.h"
#include "platform/input/Input.h"

void ReframeOnResize::Update() {
  const int width = engine::Input::screenWidth();
  const int height = engine::Input::screenHeight();
  if (width == _width && height == _height) return;
  // A width of 0 means no size was seen yet; the first is only remembered.
  const bool isFirst = _width == 0;
  _width = width;
  _height = height;
  if (isFirst) return;
  if (auto* camera = GetComponent<CameraController>()) camera->AlignAtNextFrame(false);
}
