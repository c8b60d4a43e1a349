/*
 * Assembles a world's HUD as a tree of objects under the world's root and hands the parts that
 * change at run time to one UIController. Build makes the canvas and the controller first, then
 * passes that controller down through the bar builders, which store labels, images and objects in
 * its fields as they create them. The bars hang inside a safe-zone rectangle that fills the
 * canvas. ExpTrailTemplate stands apart: it makes a template through the engine and touches no HUD
 * object.
 */
#include "ui/HudBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/ClickBoxPanel.h"
#include "ui/ExpTrailEffect.h"
#include "ui/FreeGiftButtonBuilder.h"
#include "ui/HandPicture.h"
#include "ui/PositionSetter.h"
#include "ui/ResetOnEnable.h"
#include "ui/SafeZoneMover.h"
#include "ui/UIController.h"
#include "ui/UiButton.h"
#include "ui/UiPalette.h"

using engine::Color;
using engine::SpriteShape;
using engine::TextAnchor;
using Layout = UiFactory::Layout;

UIController* HudBuilder::Build(engine::GameObject& worldRoot) {
  engine::GameObject* canvas = _ui.Canvas("HUD", _settings.sortingOrder, &worldRoot);
  auto* hud = canvas->AddComponent<UIController>();
  // The cast to the settings base assigns that part alone, so the component's other fields keep
  // their state. The bar builders fill in the widgets afterwards.
  static_cast<UIControllerSettings&>(*hud) = _settings.controller;
  engine::GameObject* zone = _ui.Rect("SafeZone", canvas, UiFactory::Fill())->gameObject();
  zone->AddComponent<SafeZoneMover>();
  BuildTopBar(zone, *hud);
  BuildBottomBar(zone, *hud);
  return hud;
}

void HudBuilder::BuildTopBar(engine::GameObject* parent, UIController& hud) {
  // Anchors from x 0 to 1 stretch the bar over its parent's width, so the size gives width 0 and a
  // real height; the pivot at the top holds it to the upper edge.
  engine::GameObject* bar =
      _ui.Image("TopBar", parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, _settings.topBarHeight}},
                UiFactory::Shape(SpriteShape::Rect, _settings.bar))
          ->gameObject();
  BuildCoins(bar, hud);
  BuildLevel(bar, hud);
  hud._boosterButton = _ui.Button("Booster", bar, UiFactory::At({1, 0.5f}, {-40, 0}, {220, 100}),
                                  UiFactory::Shape(SpriteShape::RoundedRect, _settings.green),
                                  hud._boosterCaption, 36);
  hud._boosterButtonImage = hud._boosterButton->GetComponent<engine::Image>();
  hud._boosterButtonText = hud._boosterButton->gameObject()->GetComponentInChildren<engine::Text>();
}

void HudBuilder::BuildCoins(engine::GameObject* bar, UIController& hud) {
  _ui.Image("CoinIcon", bar, UiFactory::At({0, 0.5f}, {40, 18}, {70, 70}),
            UiFactory::Shape(SpriteShape::Circle, _palette.gold))
      ->raycastTarget = false;
  hud._earnedCoinsText = _ui.Label("Coins", bar, UiFactory::At({0, 0.5f}, {125, 18}, {420, 70}), "",
                                   60, TextAnchor::MiddleLeft);
  // The number and its unit are two labels: the right-aligned number ends at 125 + 160 = 285 and
  // "/s" starts at 292, so the unit stays put while digits are added on the left.
  hud._earnedCoinsSpeedText =
      _ui.Label("CoinsPerSecond", bar, UiFactory::At({0, 0.5f}, {125, -42}, {160, 44}), "", 34,
                TextAnchor::MiddleRight);
  _ui.Label("PerSecond", bar, UiFactory::At({0, 0.5f}, {292, -42}, {80, 44}), "/s", 34,
            TextAnchor::MiddleLeft);
  // Both labels must exist by now; the "/s" label is not in the list.
  hud._textGreenOnBooster = {hud._earnedCoinsText, hud._earnedCoinsSpeedText};
}

void HudBuilder::BuildLevel(engine::GameObject* bar, UIController& hud) {
  engine::Image* star = _ui.Image("Star", bar, UiFactory::At({0.5f, 0.5f}, {-420, 0}, {130, 130}),
                                  UiFactory::Shape(SpriteShape::Star, _palette.gold));
  star->raycastTarget = false;
  auto* pulse = star->gameObject()->AddComponent<engine::Animator>();
  pulse->AddClip(_settings.starPulse);
  hud._star = pulse;
  hud._levelText = _ui.Label("Level", star->gameObject(), UiFactory::Fill(), "", 44);
  hud._levelText->color = _palette.darkText;

  auto* slider = _ui.Rect("Experience", bar, UiFactory::At({0.5f, 0.5f}, {0, 0}, {700, 46}))
                     ->gameObject()
                     ->AddComponent<engine::Slider>();
  _ui.Image("Background", slider->gameObject(), UiFactory::Fill(),
            UiFactory::Shape(SpriteShape::RoundedRect, _settings.track));
  // The name comes from the slider's own fillPath, so the two must stay in step. Anchored to the
  // left edge at full height with width 0, the fill begins empty.
  _ui.Image(slider->fillPath, slider->gameObject(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
            UiFactory::Shape(SpriteShape::RoundedRect, _settings.green))
      ->raycastTarget = false;
  hud._experienceSlider = slider;
  hud._experienceText =
      _ui.Label("ExperienceText", slider->gameObject(), UiFactory::Fill(), "", 34);
}

void HudBuilder::BuildBottomBar(engine::GameObject* parent, UIController& hud) {
  engine::GameObject* bar =
      _ui.Image("BottomBar", parent,
                {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, _settings.bottomBarHeight}},
                UiFactory::Shape(SpriteShape::Rect, _settings.bar))
          ->gameObject();
  // The expected height has to match the height the bar was given above, so both come from
  // bottomBarHeight.
  auto* aboveBanner = bar->AddComponent<PositionSetter>();
  aboveBanner->_panelExpectedHeight = _settings.bottomBarHeight;
  aboveBanner->_offset = 0;
  MenuButton(bar, ButtonType::Settings, {{0, 0}, {0, 0}, {0, 0}, {30, 30}, {150, 150}}, "Settings",
             30);
  MenuButton(bar, ButtonType::Achievements, {{0, 0}, {0, 0}, {0, 0}, {200, 30}, {230, 150}},
             "Achievements", 28);
  MenuButton(bar, ButtonType::Shop, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {150, 30}, {260, 150}}, "SHOP",
             48);
  // The right pivot puts the label's right edge 150 left of the middle, clear of the crate button,
  // which reaches 120 to either side. On a 1920-unit bar the label starts at 960 - 510 = 450, just
  // past the Achievements button's end at 200 + 230 = 430.
  engine::Text* full =
      _ui.Label("FullLabel", bar, {{0.5f, 0}, {0.5f, 0}, {1, 0.5f}, {-150, 105}, {360, 60}},
                "Field is full!", 40, TextAnchor::MiddleRight);
  full->color = _settings.warning;
  full->gameObject()->SetActive(false);
  hud._objBoxFullText = full->gameObject();
  BuildCrateButton(bar, hud);
  BuildHand(bar, hud);
  BuildFreeGiftButton(_ui, bar);
  BuildAutoplayPanel(_ui, bar, _settings.autoplay);
}

void HudBuilder::MenuButton(engine::GameObject* bar, ButtonType type, const Layout& layout,
                            const char* caption, float fontSize) {
  const Color color = type == ButtonType::Shop ? _settings.shop : _settings.menu;
  engine::Button* button =
      _ui.Button(ButtonTypeName(type) + "Button", bar, layout,
                 UiFactory::Shape(SpriteShape::RoundedRect, color), caption, fontSize);
  auto* menu = button->gameObject()->AddComponent<UiButton>();
  menu->_bType = type;
  // Settings gets no badge, so its _newItem is left unset.
  if (type == ButtonType::Settings) return;
  // Anchored to the button's top right corner and moved 10 units out both ways, so the badge
  // overhangs the edge.
  engine::Image* badge =
      _ui.Image("NewItem", button->gameObject(), UiFactory::At({1, 1}, {10, 10}, {48, 48}),
                UiFactory::Shape(SpriteShape::Circle, _settings.badge));
  badge->raycastTarget = false;
  static_cast<UIScaleAnimSettings&>(*badge->gameObject()->AddComponent<UIScaleAnim>()) =
      _settings.badgePulse;
  _ui.Label("Mark", badge->gameObject(), UiFactory::Fill(), "!", 36);
  badge->gameObject()->SetActive(false);
  menu->_newItem = badge->gameObject();
}

void HudBuilder::BuildCrateButton(engine::GameObject* bar, UIController& hud) {
  engine::Button* crate =
      _ui.Button("CrateButton", bar, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {240, 170}},
                 UiFactory::Shape(SpriteShape::RoundedRect, _settings.crate), "", 0);
  engine::GameObject* object = crate->gameObject();
  object->AddComponent<ClickBoxPanel>();
  _ui.Label("Title", object, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 44}}, "CRATE", 34);
  hud._textBoxCounter =
      _ui.Label("Counter", object, UiFactory::At({0.5f, 0.5f}, {0, 4}, {200, 70}), "", 56);
  // Track and fill share one layout, so a fill amount of 0.5 covers exactly half the track. The
  // fill keeps its full size and is shown in part, unlike the experience bar's fill, which starts
  // with no width.
  const Layout progress{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 16}, {200, 28}};
  _ui.Image("Progress", object, progress,
            UiFactory::Shape(SpriteShape::RoundedRect, _settings.track))
      ->raycastTarget = false;
  engine::Image* fill = _ui.Image("Fill", object, progress,
                                  UiFactory::Shape(SpriteShape::RoundedRect, _settings.green));
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->SetFillAmount(0);
  fill->raycastTarget = false;
  hud._boxFillProgressImage = fill;
  // The handler holds a checked reference in place of the raw one, so a click that comes after the
  // controller is gone does nothing.
  engine::Ref<UIController> self(&hud);
  crate->onClick.Subscribe([self] {
    if (self) self->ClickBox();
  });
}

void HudBuilder::BuildHand(engine::GameObject* bar, UIController& hud) {
  // The hand stands 125 right of the bar's middle and 175 up, by the crate button's top right
  // corner at (120, 190).
  engine::Image* hand =
      BuildHandPicture(_ui, _palette, bar, {"HintHand", {125, 175}, "Tap", "TAP"});
  engine::GameObject* object = hand->gameObject();
  static_cast<UIScaleAnimSettings&>(*object->AddComponent<UIScaleAnim>()) = _settings.handPulse;
  // Switching the hand off can stop the pulse in mid-beat, at up to 1.15 times its size by
  // default, hence a reset of the scale when it is shown again.
  auto* reset = object->AddComponent<ResetOnEnable>();
  reset->isScale = true;
  reset->isScaleSaved = true;
  object->SetActive(false);
  hud._handObj = object;
}

engine::GameObject* HudBuilder::ExpTrailTemplate() {
  engine::GameObject* trail = _engine.CreateTemplate("ExpTrail");
  auto* glow = trail->AddComponent<engine::SpriteRenderer>();
  glow->sprite = {"exp_trail", SpriteShape::Star, _palette.gold};
  const ExpTrailSettings& look = _settings.expTrail;
  glow->size = {look.size, look.size};
  glow->sortingOrder = look.sortingOrder;
  // ImageColorHue::Awake looks up the SpriteRenderer on its own object and starts from its offset,
  // so both must be in place before a trail wakes. At the default speed of 0.6 the colour goes
  // round once in about 1.7 seconds.
  static_cast<ImageColorHueSettings&>(*trail->AddComponent<ImageColorHue>()) = look.hue;
  auto* particles =
      _engine.CreateGameObject("Particles", trail)->AddComponent<engine::ParticleSystem>();
  particles->loop = true;
  static_cast<ExpTrailEffectSettings&>(*trail->AddComponent<ExpTrailEffect>()) = look.effect;
  return trail;
}
