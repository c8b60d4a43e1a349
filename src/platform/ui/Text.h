#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// A text label: the string, its letter height in canvas units and where it sits in the rect.
// The backend renders it; layout code can use the size estimate below.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  // An estimate of the size the text takes, in canvas units: the longest line at 0.6 of the
  // font size per character (DejaVu Sans averages a little under that), 1.17 per line.
  Vec2 preferredSize() const;
  bool Describe(UIDrawCommand& command) const override;

  static constexpr float kAdvancePerEm = 0.6f;
  static constexpr float kLineHeightPerEm = 1.17f;
};

}  // namespace engine
