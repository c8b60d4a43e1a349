#pragma once

#include <memory>
#include <string>

#include "game/LookSettings.h"
#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"

class UIController;

// Puts the look section's pictures and motion onto what SceneBuilder made: the HUD's coin and
// level star painted, and, with motion on (a window run), the merge's ring on the item's merge
// effect, the flying lid and the burst on a crate's unpacking effect, the rolling coin counter, the
// crate button's smooth fill, the coins flying to the counter and the burst behind the level star.
// Without motion none of those components exist, so a headless run pays nothing for them.
class LookBuilder {
 public:
  LookBuilder(engine::Engine& engine, const LookSettings& look, bool motion)
      : _engine(engine), _look(look), _motion(motion) {}

  bool motion() const { return _motion; }
  // The ring on the merge effect template of items of `itemSize`.
  void AddMergeRing(engine::GameObject& mergeEffect, float itemSize);
  // The lid (a picture of the crate's lid) and the burst on a crate's unpacking effect template.
  void AddCrateOpening(engine::GameObject& unpackEffect, std::shared_ptr<const engine::Picture> lid,
                       float crateSize);
  void DressHud(UIController& hud);

 private:
  // A child of the effect template that shows `picture` and plays `settings` when shown.
  void AddEffectPart(engine::GameObject& effect, const std::string& name,
                     std::shared_ptr<const engine::Picture> picture, float size,
                     const FadeScaleSettings& settings);
  void AddHudMotion(UIController& hud, engine::Image* coinIcon);
  void AddLevelBurst(UIController& hud);
  engine::GameObject* CoinTemplate();

  engine::Engine& _engine;
  const LookSettings& _look;
  bool _motion;
  engine::GameObject* _coinTemplate = nullptr;
};
