#pragma once

#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

class PaintCanvas;

// A picture our own code paints instead of a plain shape. A back end paints it into a texture
// once per pixel size and keeps it, so painting may take its time; a headless run never paints.
class Picture {
 public:
  virtual ~Picture() = default;
  // Names the look: two pictures with one key look alike (the back end's texture cache key).
  virtual const std::string& key() const = 0;
  // Paints the picture filling the canvas (its unit square, see PaintCanvas).
  virtual void Paint(PaintCanvas& canvas) const = 0;
  // Where a label drawn on the picture goes, in the unit square (the centre by default).
  virtual Vec2 labelAnchor() const { return {}; }

  struct VerticalGradient {
    Color top, bottom;
  };
  // A picture that is only a vertical gradient says so: a back end may then fill it row by row
  // instead of scaling a texture, which for a full-screen backdrop is many times cheaper.
  virtual std::optional<VerticalGradient> verticalGradient() const { return std::nullopt; }
};

}  // namespace engine
