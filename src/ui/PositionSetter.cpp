/*
 * Places a panel on top of the banner by polling. OnEnable asks for one placing a frame later, and
 * Update repeats it each time the interval runs out. SetPosition reads the banner height afresh
 * each time, so no banner state is kept.
 */
#include "ui/PositionSetter.h"

#include "core/BannerSpace.h"
#include "kit/Coroutines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"

void PositionSetter::Awake() {
  _rt = GetComponent<engine::RectTransform>();
  // In lift-only mode the built y becomes part of the offset, so SetPosition can assign an
  // absolute y without the lift adding up.
  if (isSetOnyRectPos && _rt) _offset += _rt->anchoredPosition.y;
}

void PositionSetter::OnEnable() {
  time = 0;
  Coroutines::ActionDelayed([self = engine::Ref<PositionSetter>(this)] {
    if (self) self->SetPosition();
  });
}

void PositionSetter::Update() {
  time += engine::Time::deltaTime();
  if (time < kInterval) return;
  time = 0;
  SetPosition();
}

float PositionSetter::BannerHeight() const {
  const float pixels = BannerSpace::Current().BannerHeight();
  if (pixels <= 0 || !_rt) return 0;
  const engine::GameObject* parent = gameObject()->parent();
  const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  // Pixels become parent units: 150 pixels at 3 per unit give 50.
  if (parentRect) return pixels / parentRect->pixelsPerUnit().y;
  const engine::Canvas* canvas = _rt->canvas();
  return canvas ? pixels / canvas->scaleFactor() : pixels;
}

void PositionSetter::SetPosition() {
  if (!_rt) return;
  const float banner = BannerHeight();
  if (isSetOnyRectPos) {
    _rt->anchoredPosition = {_rt->anchoredPosition.x, banner + _offset};
    return;
  }
  if (_isSquare) {
    _rt->sizeDelta = {_panelExpectedHeight, _panelExpectedHeight};
  } else {
    _rt->anchorMin = {0, 0};
    _rt->anchorMax = {1, 0};
    _rt->SetOffsetMax({0, banner + _panelExpectedHeight});
    _rt->SetOffsetMin({0, banner});
  }
  // With the pivot on the bottom edge, anchored y is that edge's height: banner 50 plus offset 30
  // gives 80.
  _rt->pivot = {0.5f, 0};
  _rt->anchoredPosition = {0, banner + _offset};
}
