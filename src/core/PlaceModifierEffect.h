#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Place;

// Shows its child named "ModifierEffect" while its place's doubling multiplier is above 1, so
// the boosted neighbourhood of the top item can be seen. Lives on a place's object.
class PlaceModifierEffect : public engine::Component {
 public:
  static constexpr const char* kEffectName = "ModifierEffect";

  PlaceModifierEffect() = default;
  // A copy finds its own parts when it is created.
  PlaceModifierEffect(const PlaceModifierEffect& other) : Component(other) {}

  engine::GameObject* effectObject() const { return _effectObject.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnModifiersChanged();

  engine::Ref<engine::GameObject> _effectObject;
  engine::Ref<Place> _place;
  engine::EventToken _modToken = 0;
};
