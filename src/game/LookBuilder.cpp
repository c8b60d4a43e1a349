/*
 * Paints pictures onto HUD images and hangs motion components on objects that already exist,
 * taking the values from the look settings. Parts of the merge and unpacking effects go through
 * one shared helper, while the HUD is painted first and given its motion afterwards. With motion
 * off only the painting of the HUD happens. Motion components get their settings by assignment to
 * their settings base, and the HUD ones then get their links to the texts, images and world they
 * work on.
 */
#include "game/LookBuilder.h"

#include <utility>

#include "art/EffectPictures.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kCoinIconName = "CoinIcon";

std::shared_ptr<const engine::Picture> Effect(EffectPicture::Kind kind, engine::Color color) {
  return std::make_shared<EffectPicture>(kind, color);
}

// The first image whose object has this name wins; null when there is none, which DressHud and
// AddHudMotion both accept.
engine::Image* FindImage(engine::GameObject& root, const std::string& name) {
  for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true))
    if (image->gameObject()->name == name) return image;
  return nullptr;
}

}  // namespace

void LookBuilder::AddMergeRing(engine::GameObject& mergeEffect, float itemSize) {
  if (!_motion) return;
  AddEffectPart(mergeEffect, "Ring", Effect(EffectPicture::Kind::Ring, _look.motion.ringColor),
                itemSize, _look.motion.mergeRing);
}

void LookBuilder::AddCrateOpening(engine::GameObject& unpackEffect,
                                  std::shared_ptr<const engine::Picture> lid, float crateSize) {
  // With motion off the lid picture is simply dropped, so callers need not check motion() first.
  if (!_motion) return;
  AddEffectPart(unpackEffect, "Burst", Effect(EffectPicture::Kind::Burst, _look.motion.burstColor),
                crateSize, _look.motion.crateBurst);
  AddEffectPart(unpackEffect, "Lid", std::move(lid), crateSize, _look.motion.crateLid);
}

void LookBuilder::AddEffectPart(engine::GameObject& effect, const std::string& name,
                                std::shared_ptr<const engine::Picture> picture, float size,
                                const FadeScaleSettings& settings) {
  engine::GameObject* part = _engine.CreateGameObject(name, &effect);
  auto* sprite = part->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = {name, engine::SpriteShape::Rect, {1, 1, 1, 1}, std::move(picture)};
  sprite->size = {size, size};
  sprite->sortingOrder = _look.motion.effectOrder;
  // The cast picks out the settings base, so the assignment fills the tunable values and leaves
  // the rest of the component as it was constructed.
  static_cast<FadeScaleSettings&>(*part->AddComponent<FadeScaleEffect>()) = settings;
}

void LookBuilder::DressHud(UIController& hud) {
  engine::Image* coinIcon = FindImage(*hud.gameObject(), kCoinIconName);
  // The picture is made in the colour the icon's sprite already has, so a colour set by the scene
  // carries over into the painted coin.
  if (coinIcon)
    coinIcon->sprite.picture = Effect(EffectPicture::Kind::Coin, coinIcon->sprite.color);
  if (engine::Image* star = hud._star ? hud._star->GetComponent<engine::Image>() : nullptr)
    star->sprite.picture = Effect(EffectPicture::Kind::Star, star->sprite.color);
  // The icon found above is handed on, possibly null, to save a second search.
  if (_motion) AddHudMotion(hud, coinIcon);
}

void LookBuilder::AddHudMotion(UIController& hud, engine::Image* coinIcon) {
  const MotionLook& m = _look.motion;
  if (hud._earnedCoinsText) {
    auto* counter = hud._earnedCoinsText->gameObject()->AddComponent<RollingCounter>();
    static_cast<RollingCounterSettings&>(*counter) = m.counter;
    counter->_text = hud._earnedCoinsText;
    hud._coinsCounter = counter;
  }
  if (hud._boxFillProgressImage) {
    auto* fill = hud._boxFillProgressImage->gameObject()->AddComponent<FillEase>();
    static_cast<FillEaseSettings&>(*fill) = m.crateFill;
    fill->_image = hud._boxFillProgressImage;
    hud._boxFillEase = fill;
  }
  // Added even when the HUD has no coin icon; the counter and its pulse are then left as the
  // component sets them.
  auto* coins = hud.gameObject()->AddComponent<CoinFlights>();
  static_cast<CoinFlightsSettings&>(*coins) = m.coins;
  // The trigger is the clip's own name, so it matches the clip added to the animator below even
  // when the scene renames it. It is set after the settings so that their copy cannot overwrite
  // it.
  coins->pulseTrigger = m.counterPulse.name;
  coins->_world = hud.world();
  // Every HUD dressed by this builder shares the one template.
  coins->_coinTemplate = CoinTemplate();
  if (coinIcon) {
    coins->_counter = coinIcon->rectTransform();
    auto* pulse = coinIcon->gameObject()->AddComponent<engine::Animator>();
    pulse->AddClip(m.counterPulse);
    coins->_counterPulse = pulse;
  }
  AddLevelBurst(hud);
}

void LookBuilder::AddLevelBurst(UIController& hud) {
  if (!hud._star) return;
  engine::GameObject* star = hud._star->gameObject();
  const engine::RectTransform* starRect = star->GetComponent<engine::RectTransform>();
  engine::GameObject* object = _engine.CreateGameObject("LevelBurst", star->parent());
  // Stays inactive until the settings, the world and the star are in place, so that the burst does
  // not start half filled.
  object->SetActive(false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // The burst is a sibling of the star, so the same anchors, pivot, position and size put it on
  // the same spot. A star without a rect leaves the new rect at its defaults.
  if (starRect) {
    rect->anchorMin = starRect->anchorMin;
    rect->anchorMax = starRect->anchorMax;
    rect->pivot = starRect->pivot;
    rect->anchoredPosition = starRect->anchoredPosition;
    rect->sizeDelta = starRect->sizeDelta;
  }
  // Behind the star.
  object->SetSiblingIndex(star->siblingIndex());
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = {"level_burst",
                   engine::SpriteShape::Rect,
                   {1, 1, 1, 1},
                   Effect(EffectPicture::Kind::Burst, _look.motion.levelBurstColor)};
  // The burst is decoration and must not catch taps meant for what lies under it.
  image->raycastTarget = false;
  auto* burst = object->AddComponent<LevelUpBurst>();
  static_cast<LevelUpBurstSettings&>(*burst) = _look.motion.levelBurst;
  burst->_world = hud.world();
  burst->_star = hud._star;
  // Uses the controller's own constant, so the burst and the controller cannot disagree on the
  // trigger's name.
  burst->_starTrigger = UIController::kStarTrigger;
  object->SetActive(true);
}

engine::GameObject* LookBuilder::CoinTemplate() {
  // Built on the first call and reused, so the size, colour, order and flight settings are read
  // from the look once; later changes to them do not reach the template.
  if (_coinTemplate) return _coinTemplate;
  const MotionLook& m = _look.motion;
  _coinTemplate = _engine.CreateTemplate("FlyingCoin");
  auto* sprite = _coinTemplate->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = {"flying_coin",
                    engine::SpriteShape::Rect,
                    {1, 1, 1, 1},
                    Effect(EffectPicture::Kind::Coin, m.coinColor)};
  sprite->size = {m.coinSize, m.coinSize};
  sprite->sortingOrder = m.coinOrder;
  static_cast<FlyingCoinSettings&>(*_coinTemplate->AddComponent<FlyingCoin>()) = m.coinFlight;
  return _coinTemplate;
}
