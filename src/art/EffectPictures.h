#pragma once

#include <string>

#include "platform/render/Picture.h"

// The small pictures of the effects, each in one colour: a ring (the merge's wave), a burst of
// rays (a crate opening, a level star), a coin (the coins flying to the counter, the HUD's coin),
// a badge (the plate under an item's grade number) and a star (the HUD's level star).
class EffectPicture : public engine::Picture {
 public:
  enum class Kind { Ring, Burst, Coin, Badge, Star };

  EffectPicture(Kind kind, engine::Color color);

  const std::string& key() const override { return _key; }
  void Paint(engine::PaintCanvas& canvas) const override;

 private:
  Kind _kind;
  engine::Color _color;
  std::string _key;
};
