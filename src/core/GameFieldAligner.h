#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// What the scene sets on a field's layout.
struct GameFieldAlignerSettings {
  // Distance between neighbouring places in x and y (world units).
  engine::Vec2 spacing{1, 1};
  // The fewest and the most places in a row.
  int itemsHorizonatalMin = 3;
  int itemsHorizonatalMax = 4;
};

// Lays the child objects of its object (the field's places) out in a centred grid: rows fill
// outwards from the centre line, alternately above and below. Re-runs by itself every 0.3 s.
class GameFieldAligner : public engine::Component, public GameFieldAlignerSettings {
 public:
  static constexpr float kPeriod = 0.3f;

  float timer = 0;
  // Places per row of the last layout.
  int itemsHorizontal = 0;

  engine::Vec2 Spacing() const { return spacing; }
  void Align();
  void Update() override;

 private:
  int PlacesPerRow(int count) const;
};
