#pragma once

#include <string>

#include "art/ArtLook.h"
#include "platform/render/Picture.h"

class ArtBrush;

// The picture of a crate: a box of planks with a darker lid, two bands (a ribbon cross for a
// gift) and the emblem of its type on the front, in the type's colour. The lid alone is a
// picture too, in the same place, for the lid that flies off when the crate opens.
class CratePicture : public engine::Picture {
 public:
  enum class Part { Whole, Lid };

  // `emblem` is one of CrateArtLook's emblem names; another draws no emblem.
  CratePicture(std::string emblem, engine::Color body, const CrateArtLook& look,
               Part part = Part::Whole);

  const std::string& key() const override { return _key; }
  void Paint(engine::PaintCanvas& canvas) const override;

 private:
  void PaintBody(ArtBrush& brush) const;
  void PaintLid(ArtBrush& brush) const;

  std::string _emblem;
  engine::Color _body;
  CrateArtLook _look;
  Part _part;
  std::string _key;
};

// Paints a crate emblem centred on `at`, `radius` wide.
void PaintCrateEmblem(ArtBrush& brush, const std::string& emblem, engine::Vec2 at, float radius,
                      engine::Color band);
