#pragma once

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/render/AnimationClip.h"
#include "ui/AutoplayPanelBuilder.h"
#include "ui/ButtonType.h"
#include "ui/ExpTrailEffect.h"
#include "ui/ImageColorHue.h"
#include "ui/UIController.h"
#include "ui/UIScaleAnim.h"
#include "ui/UiFactory.h"
#include "ui/UiPalette.h"

namespace engine {
class GameObject;
}

// The experience trail's template: its flight, its picture's size (world units), its sorting
// order, above items and crates, and how its colour runs round the colour wheel.
struct ExpTrailSettings {
  ExpTrailEffectSettings effect;
  float size = 0.45f;
  int sortingOrder = 60;
  ImageColorHueSettings hue{.offset = 0.12f, .speed = 0.6f};
};

// A gentle beat of a HUD element that asks for attention: 15 % larger and back, once a second.
inline UIScaleAnimSettings HudPulse() {
  return {._anim = engine::AnimationCurve({{0, 1}, {0.5f, 1.15f}, {1, 1}}), ._time = 1};
}

// The look of a world's HUD: its canvas's sorting order (below the world buttons, the tutorial
// and the popups), the bars' heights (canvas units), the colours, the level star's pulse, the
// experience trail, the autoplay panel, and what the HUD's controller is set to.
struct HudSettings {
  UIControllerSettings controller;
  int sortingOrder = 0;
  float topBarHeight = 150;
  float bottomBarHeight = 210;
  engine::Color bar{0.07f, 0.09f, 0.15f, 0.88f};
  engine::Color track{0.16f, 0.19f, 0.28f, 1};
  // The booster button and the progress fills.
  engine::Color green{0.35f, 0.85f, 0.45f, 1};
  engine::Color menu{0.25f, 0.32f, 0.48f, 1};
  engine::Color shop{0.2f, 0.55f, 0.85f, 1};
  engine::Color badge{0.9f, 0.2f, 0.2f, 1};
  engine::Color warning{1, 0.42f, 0.36f, 1};
  // The crate button: the timer crate's colour, which the scene gives from its crates.
  engine::Color crate{0.72f, 0.5f, 0.28f, 1};
  engine::AnimationClip starPulse{
      .name = UIController::kStarTrigger, .duration = 0.35f, .scaleFrom = 1.4f};
  ExpTrailSettings expTrail;
  AutoplayPanelLook autoplay;
  // The beat of the hint hand and of the menu buttons' new-item badges.
  UIScaleAnimSettings handPulse = HudPulse();
  UIScaleAnimSettings badgePulse = HudPulse();
};

// Builds a world's heads-up display in code, laid out for any window from 800x600 to 1920x1080
// (the canvas is never smaller than 1920x1080 units): a top bar with coins, coins per second,
// level star, experience bar and booster button, and a bottom bar with the menu buttons, the
// crate button with its timer, the full-field label, the hint hand and the autoplay panel. Both
// bars sit in the screen's safe area (SafeZoneMover), the bottom bar just above the banner
// (PositionSetter). The field is framed between the two bars.
class HudBuilder {
 public:
  // Where the bars are below the world's root.
  static constexpr const char* kTopBarPath = "HUD/SafeZone/TopBar";
  static constexpr const char* kBottomBarPath = "HUD/SafeZone/BottomBar";

  explicit HudBuilder(engine::Engine& engine, HudSettings settings = {}, UiPalette palette = {})
      : _engine(engine), _ui(engine), _settings(std::move(settings)), _palette(palette) {}

  // The HUD of the world whose root is `worldRoot`, as its child "HUD".
  UIController* Build(engine::GameObject& worldRoot);
  // The template of the experience trail that flies from an item to the HUD's level star.
  engine::GameObject* ExpTrailTemplate();

 private:
  void BuildTopBar(engine::GameObject* parent, UIController& hud);
  void BuildCoins(engine::GameObject* bar, UIController& hud);
  void BuildLevel(engine::GameObject* bar, UIController& hud);
  void BuildBottomBar(engine::GameObject* parent, UIController& hud);
  void BuildCrateButton(engine::GameObject* bar, UIController& hud);
  void BuildHand(engine::GameObject* bar, UIController& hud);
  void MenuButton(engine::GameObject* bar, ButtonType type, const UiFactory::Layout& layout,
                  const char* caption, float fontSize);

  engine::Engine& _engine;
  UiFactory _ui;
  HudSettings _settings;
  UiPalette _palette;
};
