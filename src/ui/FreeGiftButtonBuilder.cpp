/*
 * Assembles the button from a background, a title and two alternative contents, and hands the
 * parts to the FreeGiftButton component, which switches between them.
 */
#include "ui/FreeGiftButtonBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/FreeGiftButton.h"

FreeGiftButton* BuildFreeGiftButton(UiFactory& ui, engine::GameObject* bar) {
  // The white background is only a start value, since the component tints its image by state. The
  // caption is empty because the labels are separate children.
  engine::Button* button =
      ui.Button("Gift", bar, {{1, 0}, {1, 0}, {1, 0}, {-290, 30}, {230, 150}},
                UiFactory::Shape(engine::SpriteShape::RoundedRect, {1, 1, 1, 1}), "", 0);
  engine::GameObject* object = button->gameObject();
  auto* gift = object->AddComponent<FreeGiftButton>();
  ui.Label("Title", object, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 50}}, "GIFT", 36);
  gift->_freeText =
      ui.Label("Free", object, UiFactory::At({0.5f, 0.5f}, {0, -18}, {210, 70}), "FREE", 52);
  // The timer takes the same rectangle as "FREE", which works because SetDisplay shows one and
  // hides the other.
  engine::GameObject* timer =
      ui.Rect("Timer", object, UiFactory::At({0.5f, 0.5f}, {0, -18}, {210, 70}))->gameObject();
  gift->_timerText = ui.Label("Countdown", timer, UiFactory::Fill(), "", 42);
  timer->SetActive(false);
  gift->_timerTransform = timer;
  return gift;
}
