/*
 * Switches a child object on or off whenever the place's modifiers change. Awake finds the child,
 * Start subscribes and applies the current state, and OnDestroy ends the subscription.
 */
#include "core/PlaceModifierEffect.h"

#include "core/ModifierTopItemDoublingCps.h"
#include "core/Place.h"

void PlaceModifierEffect::Awake() {
  _effectObject = gameObject()->Find(kEffectName);
}

void PlaceModifierEffect::Start() {
  _place = GetComponent<Place>();
  if (!_place) return;
  engine::Ref<PlaceModifierEffect> self(this);
  _modToken = _place->modifiers().onChanged.Subscribe([self] {
    if (self) self->OnModifiersChanged();
  });
  // Picks up modifiers that were set before the subscription began.
  OnModifiersChanged();
}

void PlaceModifierEffect::OnDestroy() {
  if (_place) _place->modifiers().onChanged.Unsubscribe(_modToken);
}

void PlaceModifierEffect::OnModifiersChanged() {
  if (!_effectObject) return;
  const float mod =
      _place->modifiers().GetModifier(ModifierTopItemDoublingCps::MODIFIER_IDENTIFIER);
  _effectObject->SetActive(mod > 1);
}
