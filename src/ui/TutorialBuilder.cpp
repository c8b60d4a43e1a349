/*
 * Turns a list of tip descriptions into hidden objects that a TutorialController can show by step.
 * Build creates the canvas and the controller, then chooses for each tip between a modal form,
 * with a button that advances the tutorial, and a pointing form that lets taps through. Each
 * finished tip is switched off and registered with its step number.
 */
#include "ui/TutorialBuilder.h"

#include <algorithm>

#include "features/tutorial/TotorialElementSetPos.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialHandleAnimationSet.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DisableByTimer.h"
#include "ui/HandPicture.h"

using engine::SpriteShape;

namespace {

// Every gesture other than a swipe is captioned as a tap.
const char* HandCaption(HandAnim anim) {
  return anim == HandAnim::swipe ? "DRAG" : "TAP";
}

}  // namespace

TutorialController* TutorialBuilder::Build(const std::vector<TutorialTip>& tips) {
  engine::GameObject* canvas = _ui.Canvas("Tutorial", _settings.sortingOrder);
  auto* tutorial = canvas->AddComponent<TutorialController>();
  tutorial->_map.clear();
  tutorial->_steps.clear();
  for (const TutorialTip& tip : tips) {
    // The button's caption alone decides the form. A modal tip ignores `target` and `hand`, which
    // only PointingTip reads.
    engine::GameObject* object =
        tip.nextButton.empty() ? PointingTip(canvas, tip) : ModalTip(canvas, tip, *tutorial);
    // The timer sits on the tip's root object, the same one that is registered as the step.
    if (tip.hideAfter > 0) object->AddComponent<DisableByTimer>()->time = tip.hideAfter;
    object->SetActive(false);
    // The two lists run in parallel: entry i of _map is the step number of the object at entry i
    // of _steps, so both must grow together.
    tutorial->_map.push_back(tip.step);
    tutorial->_steps.emplace_back(object);
  }
  return tutorial;
}

engine::GameObject* TutorialBuilder::ModalTip(engine::GameObject* canvas, const TutorialTip& tip,
                                              TutorialController& tutorial) {
  // The veil fills the canvas and is the tip's root, so hiding it hides the panel and the button
  // as well.
  engine::GameObject* veil = _ui.Image("Tip_" + std::to_string(tip.step), canvas, UiFactory::Fill(),
                                       UiFactory::Shape(SpriteShape::Rect, _settings.dim))
                                 ->gameObject();
  engine::GameObject* panel =
      _ui.Image("Panel", veil, UiFactory::At(tip.anchor, tip.offset, {960, 330}),
                UiFactory::Shape(SpriteShape::RoundedRect, _settings.panel))
          ->gameObject();
  // The text takes the upper 60% of the panel's height, which leaves the lower part to the button.
  // Of a panel 960 by 330 it gets 880 by 178.
  _ui.Label("Text", panel, {{0, 0.4f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -20}}, tip.text, 52);
  engine::Button* next =
      _ui.Button(kNextButtonName, panel, UiFactory::At({0.5f, 0}, {0, 40}, {300, 100}),
                 UiFactory::Shape(SpriteShape::RoundedRect, _palette.confirm), tip.nextButton, 48);
  engine::Ref<TutorialController> self(&tutorial);
  // The press goes through a checked reference, so it does nothing once the controller is gone.
  next->onClick.Subscribe([self] {
    if (self) self->NextStep();
  });
  return veil;
}

engine::GameObject* TutorialBuilder::PointingTip(engine::GameObject* canvas,
                                                 const TutorialTip& tip) {
  // The width is estimated from the number of characters and an average advance, not measured.
  // With the default padding of 70 on each side, the minimum of 420 applies until the estimate
  // passes 280.
  const float textWidth =
      engine::Text::kAdvancePerEm * _settings.fontSize * static_cast<float>(tip.text.size());
  const float width = std::max(_settings.minWidth, textWidth + 2 * _settings.padding);
  // The pivot is at the bottom middle, so `offset` leads from the anchor to that point and a wider
  // text grows evenly to both sides.
  engine::Image* panel =
      _ui.Image("Tip_" + std::to_string(tip.step), canvas,
                {tip.anchor, tip.anchor, {0.5f, 0}, tip.offset, {width, _settings.tipHeight}},
                UiFactory::Shape(SpriteShape::RoundedRect, _settings.panel));
  engine::GameObject* object = panel->gameObject();
  // Taps go through to the field and the HUD below.
  object->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  _ui.Label("Text", object, UiFactory::Fill(), tip.text, _settings.fontSize);
  // Without a target the tip keeps the anchored place given above; with one, the same offset is
  // handed to the component that places it by the object.
  if (!tip.target.empty()) {
    auto* setPos = object->AddComponent<TotorialElementSetPos>();
    setPos->_setToObject = tip.target;
    setPos->_offset = tip.offset;
  }
  if (tip.hand) BuildHand(object, *tip.hand);
  return object;
}

void TutorialBuilder::BuildHand(engine::GameObject* tip, const TutorialTip::Hand& hand) {
  // The hand is a child of the tip, so it shows and hides with it.
  engine::Image* image =
      BuildHandPicture(_ui, _palette, tip, {"Hand", hand.at, "Gesture", HandCaption(hand.anim)});
  image->gameObject()->AddComponent<engine::Animator>();
  image->gameObject()->AddComponent<TutorialHandleAnimationSet>()->_anim = hand.anim;
}
