#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Makes its image cover the whole screen without distorting the picture: the image keeps its
// aspect inside a rectangle that spans the screen one way and reaches far beyond it the other
// way, so the picture is cut off at two edges rather than leaving bars. It lays out on start, on
// every enable and when the screen changes shape (a window is resized).
class BackgroundScaler : public engine::Component {
 public:
  // How far, in canvas units, the rectangle reaches along the side the picture overflows.
  static constexpr float kCoverSize = 5000;

  struct Cover {
    engine::Vec2 anchorMin;
    engine::Vec2 anchorMax;
    engine::Vec2 size;
    bool operator==(const Cover&) const = default;
  };
  // The layout for a screen and a picture of these width-to-height ratios.
  static Cover CoverFor(float screenAspect, float textureAspect);

  void Awake() override;
  void Start() override { Layout(); }
  void OnEnable() override { Layout(); }
  void Update() override;

 private:
  void Layout();
  static engine::Vec2 ScreenSize();

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::RectTransform> _rect;
  engine::Vec2 _laidOutFor;
};
