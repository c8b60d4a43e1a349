#include "game/ViewportMarker.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

void ViewportMarker::Place() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vec3 p = camera->ViewportToWorldPoint({viewport.x, ClearHeight(), 0});
  transform().SetPosition({p.x, p.y, transform().position().z});
}

bool ViewportMarker::IsShown(const engine::RectTransform* panel) {
  return panel && panel->gameObject()->activeInHierarchy();
}

// The panel's rectangle as of its first ask this frame: every marker keeps clear of the same
// few bars.
engine::Rect ViewportMarker::FrameRect(const engine::RectTransform& panel) {
  struct Known {
    const engine::RectTransform* panel;
    engine::Rect rect;
  };
  thread_local std::vector<Known> known;
  thread_local std::pair<uint64_t, int64_t> knownFor{0, -1};
  const engine::Engine* engine = engine::Engine::Current();
  const std::pair<uint64_t, int64_t> now{engine ? engine->id() : 0, engine::Time::frameCount()};
  if (knownFor != now) {
    known.clear();
    knownFor = now;
  }
  for (const Known& k : known)
    if (k.panel == &panel) return k.rect;
  known.push_back({&panel, panel.screenRect()});
  return known.back().rect;
}

float ViewportMarker::ClearHeight() const {
  const auto screen = static_cast<float>(engine::Input::screenHeight());
  float y = viewport.y;
  if (screen <= 0) return y;
  for (const auto& panel : keepAbove)
    if (IsShown(panel.get())) {
      const engine::Rect r = FrameRect(*panel);
      y = std::max(y, (r.y + r.height) / screen);
    }
  for (const auto& panel : keepBelow)
    if (IsShown(panel.get())) y = std::min(y, FrameRect(*panel).y / screen);
  return y;
}
