/*
 * Assembles a full-screen colour layer on its own canvas, points a fader at the panel and hands
 * back the root already active.
 */
#include "ui/TransitionBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

engine::GameObject* TransitionBuilder::Build() {
  engine::GameObject* canvas = _ui.Canvas(kName, _settings.sortingOrder);
  // Inactive while it is assembled, so the fader does not wake before its settings and _panel are
  // in place.
  canvas->SetActive(false);
  canvas->AddComponent<engine::GraphicRaycaster>();
  canvas->AddComponent<engine::CanvasGroup>();
  engine::Image* panel = _ui.Image("Panel", canvas, UiFactory::Fill(),
                                   UiFactory::Shape(engine::SpriteShape::Rect, _settings.color));
  auto* fader = canvas->AddComponent<TransitionBackgroundFader>();
  static_cast<TransitionBackgroundFaderSettings&>(*fader) = _settings.fader;
  fader->_panel = panel->gameObject();
  canvas->SetActive(true);
  return canvas;
}
