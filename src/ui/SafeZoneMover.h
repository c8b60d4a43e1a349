#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/SafeZoneLayout.h"

// Makes its rectangle the screen's safe area, so that what is laid out inside it keeps clear of
// a notch and the system bars. It aligns when it starts, again 1 s and 3 s later (a phone reports
// its safe area late), and whenever the screen or its safe area changes (a window is resized).
class SafeZoneMover : public engine::Component {
 public:
  static constexpr float kLateAligns[] = {1, 3};

  engine::Ref<engine::RectTransform> r;
  engine::Ref<engine::Canvas> canv;
  // How far SetOffset moved the zone down.
  float currOffset = 0;

  void Align();
  // Moves the zone down by `offset` canvas units, undoing the previous offset.
  void SetOffset(float offset);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  SafeZoneScreen Measure() const;

  SafeZoneScreen _aligned;
};
