#pragma once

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
};

}  // namespace engine
