// The booster popups of PopupsBuilder: the coins booster with its countdown and the faster
// crates.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/BoosterPopup.h"
#include "ui/FasterCratesPopup.h"
#include "ui/PopupsBuilder.h"

using engine::SpriteShape;

// The countdown is a slider used as a progress bar, built by hand from a background, a fill and a
// text. They are created in that order because later siblings are drawn over earlier ones.
void PopupsBuilder::BuildBoosterPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "BoosterPopup", "x2 Coins");
  auto* popup = panel->parent()->AddComponent<BoosterPopup>();
  Message(panel, "Watch a video to double the coins\nof every item for a while.");
  auto* slider = _ui.Rect("Timer", panel, UiFactory::At({0.5f, 0.5f}, {0, -110}, {700, 46}))
                     ->gameObject()
                     ->AddComponent<engine::Slider>();
  _ui.Image("Background", slider->gameObject(), UiFactory::Fill(),
            UiFactory::Shape(SpriteShape::RoundedRect, _settings.dim));
  // Named after the slider's own fillPath so that the slider can find it. Its anchors meet at the
  // left edge, so the bar starts with no width.
  _ui.Image(slider->fillPath, slider->gameObject(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
            UiFactory::Shape(SpriteShape::RoundedRect, _palette.confirm))
      ->raycastTarget = false;
  // The bar only displays the time; the player must not drag it.
  slider->interactable = false;
  popup->_boosterTimerSlider = slider;
  popup->_boosterTimerText =
      _ui.Label("TimerText", slider->gameObject(), UiFactory::Fill(), "00:00:00", 34);
  popup->_boosterButton = VideoButton(panel, "WATCH");
  popup->_closeButton = CloseButton(panel);
}

// Has the same message, video button and close button as the coins booster, but no timer.
void PopupsBuilder::BuildFasterCratesPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "FasterCratesPopup", "Faster crates");
  auto* popup = panel->parent()->AddComponent<FasterCratesPopup>();
  Message(panel, "Try your luck: crates may drop\nfaster for a while.");
  popup->_boosterButton = VideoButton(panel, "TRY");
  popup->_closeButton = CloseButton(panel);
}
