/*
 * Looks up the main camera once, in Awake, so the canvas's render mode must be set before then.
 */
#include "ui/CanvasCameraSet.h"

#include "platform/camera/Camera.h"

void CanvasCameraSet::Awake() {
  _c = GetComponent<engine::Canvas>();
  engine::Canvas* canvas = _c.get();
  if (canvas && canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceCamera &&
      !canvas->worldCamera)
    canvas->worldCamera = engine::Camera::main();
}
