#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class GameFieldController;
class Item;
class Place;

// What the scene sets on the doubling: the boosted places' multiplier and the seconds between two
// particle flights.
struct ModifierTopItemDoublingCpsSettings {
  float effectMultiplier = 2;
  float _effectDelay = 1;
};

// Doubles the income of the place of the field's highest item and of its direct neighbours
// (diagonals included), and sends particles from the top place to a boosted neighbour every
// _effectDelay seconds. Lives on the field's object, next to its GameFieldController.
class ModifierTopItemDoublingCps : public engine::Component,
                                   public ModifierTopItemDoublingCpsSettings {
 public:
  // The place multiplier this component sets.
  static constexpr const char* MODIFIER_IDENTIFIER = "field_x2_cps";
  // The neighbourhood is a box of this many spacings a side, centred on the top place.
  static constexpr float kNeighbourhoodSpacings = 2.5f;

  // Made by the scene: the particles, a template with a MovingParticleEffect.
  engine::Ref<engine::GameObject> _effectTemplate;

  ModifierTopItemDoublingCps() = default;
  // A copy finds its field when it starts; only the settings are copied.
  ModifierTopItemDoublingCps(const ModifierTopItemDoublingCps& other);

  // Recomputes the boosted places from the highest item on the field.
  void SetField();
  // Sends one particle effect from the top place to a boosted place other than it.
  void SpawnEffect();
  // The place of the highest item as of the last recomputation.
  Place* placeMax() const { return _placeMax.get(); }
  const std::vector<engine::Ref<Place>>& placesCurrent() const { return _placesCurrent; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const Item* TopItem() const;
  // Boosts the current places and sets every other place of the field back to no boost.
  void SetOnAllPlaces();
  bool IsCurrent(const Place* place) const;
  bool IsOnField(const Place* place) const;
  void OnItemDrag(bool isDrag);

  engine::Ref<GameFieldController> gfc;
  std::vector<engine::Ref<Place>> _placesCurrent;
  engine::Ref<Place> _placeMax;
  float _timerEffect = 0;
  engine::EventToken _fieldToken = 0;
  engine::EventToken _dragToken = 0;
  bool _isSubscribed = false;
};
