#pragma once

#include <string>

#include "art/ArtLook.h"
#include "art/ItemMotif.h"
#include "platform/render/Picture.h"

// The picture of an item: its tier's motif in the tier's colour, outlined, shaded and with a
// sheen; the tier's second grade wears a ring and its third a glow with sparkles. The grade
// number goes at the lower right (labelAnchor), on the badge a renderer draws behind it.
class ItemPicture : public engine::Picture {
 public:
  enum class Finish { Plain, Rare, Epic };

  ItemPicture(ItemMotif motif, engine::Color color, Finish finish, const ItemArtLook& look);

  const std::string& key() const override { return _key; }
  void Paint(engine::PaintCanvas& canvas) const override;
  engine::Vec2 labelAnchor() const override { return _look.badgeAt; }

  ItemMotif motif() const { return _motif; }
  Finish finish() const { return _finish; }

 private:
  void PaintGlow(engine::PaintCanvas& canvas) const;
  void PaintRing(engine::PaintCanvas& canvas, engine::Color color, float width) const;

  ItemMotif _motif;
  engine::Color _color;
  Finish _finish;
  ItemArtLook _look;
  std::string _key;
};
