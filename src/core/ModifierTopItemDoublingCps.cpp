/*
 * Keeps a multiplier on the places around the field's highest item. A field change, the end of a
 * drag and a delayed call from Start each lead to SetField, which finds the top item, collects the
 * places near it and hands out the multipliers. Update works from that stored result alone,
 * launching an effect from the top place at intervals.
 */
#include "core/ModifierTopItemDoublingCps.h"

#include <algorithm>

#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/MovingParticleEffect.h"
#include "core/Place.h"
#include "core/TagsExt.h"
#include "kit/Coroutines.h"
#include "kit/PoolManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"

// The field, the subscription tokens and the collected places stay at their defaults, so a copy
// that never started does not unsubscribe with the original's tokens.
ModifierTopItemDoublingCps::ModifierTopItemDoublingCps(const ModifierTopItemDoublingCps& other)
    : Component(other),
      ModifierTopItemDoublingCpsSettings(other),
      _effectTemplate(other._effectTemplate) {}

void ModifierTopItemDoublingCps::Start() {
  gfc = GetComponent<GameFieldController>();
  engine::Ref<ModifierTopItemDoublingCps> self(this);
  if (gfc)
    _fieldToken = gfc->OnFieldChanged.Subscribe([self] {
      if (self) self->SetField();
    });
  _dragToken = Item::OnItemDrag.Subscribe([self](Item*, bool isDrag) {
    if (self) self->OnItemDrag(isDrag);
  });
  _isSubscribed = true;
  Coroutines::ActionDelayed([self] {
    if (self) self->SetField();
  });
}

void ModifierTopItemDoublingCps::OnDestroy() {
  if (!_isSubscribed) return;
  if (gfc) gfc->OnFieldChanged.Unsubscribe(_fieldToken);
  Item::OnItemDrag.Unsubscribe(_dragToken);
  _isSubscribed = false;
}

void ModifierTopItemDoublingCps::OnItemDrag(bool isDrag) {
  // The start of a drag changes no boosts; they are recomputed once the item is let go, and only
  // while the field's object is active.
  if (!isDrag && gameObject()->activeInHierarchy()) SetField();
}

const Item* ModifierTopItemDoublingCps::TopItem() const {
  const Item* top = nullptr;
  for (const auto& item : gfc->Items) {
    if (!item || item->gameObject()->isDestroyed()) continue;
    // The strict comparison keeps the first of several items that share the highest grade.
    if (!top || item->Grade() > top->Grade()) top = item.get();
  }
  return top;
}

bool ModifierTopItemDoublingCps::IsCurrent(const Place* place) const {
  return std::any_of(_placesCurrent.begin(), _placesCurrent.end(),
                     [place](const engine::Ref<Place>& current) { return current.get() == place; });
}

bool ModifierTopItemDoublingCps::IsOnField(const Place* place) const {
  return std::any_of(gfc->Places.begin(), gfc->Places.end(),
                     [place](const engine::Ref<Place>& onField) { return onField.get() == place; });
}

// Each place gets its final multiplier in one step: a boosted place that stays boosted is not
// switched off and on again.
void ModifierTopItemDoublingCps::SetOnAllPlaces() {
  for (const auto& place : gfc->Places)
    if (place)
      place->modifiers().SetModifier(MODIFIER_IDENTIFIER, IsCurrent(place.get())
                                                              ? effectMultiplier
                                                              : Modifiers::VALUE_DEFAULT);
  // Places found by the overlap but missing from the field's list were not reached by the loop
  // above, so they get their boost here.
  for (const auto& place : _placesCurrent)
    if (place && !IsOnField(place.get()))
      place->modifiers().SetModifier(MODIFIER_IDENTIFIER, effectMultiplier);
}

void ModifierTopItemDoublingCps::SetField() {
  if (!gfc) return;
  const Item* top = TopItem();
  if (!top) return;
  // A top item without a place leaves _placeMax empty, which also keeps Update from launching
  // effects.
  _placeMax = top->place();
  if (!_placeMax) return;
  const engine::Vec2 spacing = gfc->Aligner ? gfc->Aligner->Spacing() : engine::Vec2{};
  // The box reaches 1.25 spacings from the centre to each side: neighbours centred 1 spacing away
  // fall inside, while a place 2 spacings away is hit only if its collider extends at least 0.75
  // spacing towards the top place.
  const auto hits = engine::Physics2D::OverlapBoxAll(_placeMax->transform().position().xy(),
                                                     spacing * kNeighbourhoodSpacings);
  _placesCurrent.clear();
  for (engine::BoxCollider2D* hit : hits) {
    engine::GameObject* object = hit->gameObject();
    Place* place = TagsExt::IsPlace(object) ? object->GetComponent<Place>() : nullptr;
    if (place) _placesCurrent.emplace_back(place);
  }
  SetOnAllPlaces();
}

void ModifierTopItemDoublingCps::Update() {
  if (!_placeMax) return;
  _timerEffect += engine::Time::deltaTime();
  if (_timerEffect < _effectDelay) return;
  // Restarting from zero drops any excess time, so a long frame launches one effect, not several.
  _timerEffect = 0;
  SpawnEffect();
}

void ModifierTopItemDoublingCps::SpawnEffect() {
  const int count = static_cast<int>(_placesCurrent.size());
  if (!_effectTemplate || !_placeMax || count == 0) return;
  int index = engine::Random::Range(0, count);
  // Drawing the top place itself moves on to the next entry, wrapping at the end: with 4 places,
  // index 3 becomes 0.
  if (_placesCurrent[index] == _placeMax) index = (index + 1) % count;
  Place* target = _placesCurrent[index].get();
  if (!target) return;
  engine::GameObject* effect = PoolManager::Get(*_effectTemplate);
  if (!effect) return;
  // The position has to be set before Follow, because the flight starts from where the object is.
  effect->transform().SetPosition(_placeMax->transform().position());
  effect->SetActive(true);
  if (auto* moving = effect->GetComponent<MovingParticleEffect>())
    moving->Follow(target->gameObject());
}
