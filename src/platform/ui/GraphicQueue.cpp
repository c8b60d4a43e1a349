#include "platform/ui/GraphicQueue.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool HasEnabledCanvas(const GameObject& object) {
  bool enabled = false;
  object.ForEachComponent<Canvas>(
      [&enabled](const Canvas* c) { enabled = enabled || c->enabled(); });
  return enabled;
}

void ClipToScrollView(const GameObject& object, GraphicEntry& entry) {
  const auto* scroll = object.GetComponent<ScrollRect>();
  const auto* rect = object.GetComponent<RectTransform>();
  if (!scroll || !scroll->enabled() || !rect) return;
  Rect view = rect->screenRect();
  entry.clip = entry.clipped ? Intersect(entry.clip, view) : view;
  entry.clipped = true;
}

// Where an object stands in the scene: the sibling indices from its root down to it, so that
// comparing two paths gives tree order.
std::vector<int> TreePath(const GameObject& object) {
  std::vector<int> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->siblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<Canvas*> GraphicQueue::SortedCanvases() {
  std::vector<Canvas*> canvases = Canvas::Enabled();
  std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    const bool aOverlay = !a->drawingCamera(), bOverlay = !b->drawingCamera();
    if (aOverlay != bOverlay) return bOverlay;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return TreePath(*a->gameObject()) < TreePath(*b->gameObject());
  });
  return canvases;
}

std::vector<GraphicEntry> GraphicQueue::Collect() {
  std::vector<GraphicEntry> out;
  for (Canvas* canvas : SortedCanvases()) {
    GraphicEntry inherited;
    inherited.canvas = canvas;
    inherited.raycast = GraphicRaycaster::Allows(*canvas->gameObject());
    if (const GameObject* parent = canvas->gameObject()->parent())
      inherited.group = CanvasGroup::StateOf(*parent);
    CollectBranch(*canvas->gameObject(), inherited, true, out);
  }
  return out;
}

void GraphicQueue::CollectBranch(const GameObject& object, GraphicEntry inherited,
                                 bool isCanvasRoot, std::vector<GraphicEntry>& out) {
  if (!object.activeSelf()) return;
  if (!isCanvasRoot && HasEnabledCanvas(object)) return;
  inherited.group = CanvasGroup::Apply(inherited.group, object);
  object.ForEachComponent<Graphic>([&](Graphic* graphic) {
    if (!graphic->enabled() || !graphic->rectTransform()) return;
    GraphicEntry entry = inherited;
    entry.graphic = graphic;
    out.push_back(entry);
  });
  ClipToScrollView(object, inherited);
  for (const auto& child : object.children()) CollectBranch(*child, inherited, false, out);
}

}  // namespace engine
