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

// An object's first canvas (the one that lays out its elements) and whether any of its canvases
// is enabled (which makes the object the root of a canvas of its own).
struct CanvasesOn {
  const Canvas* first = nullptr;
  bool anyEnabled = false;
};

CanvasesOn CanvasesOf(const GameObject& object) {
  CanvasesOn found;
  object.ForEachComponent<Canvas>([&found](const Canvas* c) {
    if (!found.first) found.first = c;
    found.anyEnabled = found.anyEnabled || c->enabled();
  });
  return found;
}

void ClipToScrollView(const GameObject& object, const Rect& view, GraphicEntry& entry) {
  const auto* scroll = object.GetComponent<ScrollRect>();
  if (!scroll || !scroll->enabled()) return;
  entry.clip = entry.clipped ? Intersect(entry.clip, view) : view;
  entry.clipped = true;
}

// Gathers one canvas's branch, laying out each element from its parent's placement.
struct GraphicWalk {
  bool raycastTargetsOnly;
  std::vector<GraphicEntry>& out;

  void Branch(const GameObject& object, GraphicEntry inherited, RectTransform::Placement inside,
              bool isCanvasRoot) const {
    if (!object.activeSelf()) return;
    const CanvasesOn canvases = CanvasesOf(object);
    if (!isCanvasRoot && canvases.anyEnabled) return;
    inherited.group = CanvasGroup::Apply(inherited.group, object);
    if (raycastTargetsOnly && !inherited.group.blocksRaycasts) return;
    const auto* rect = object.GetComponent<RectTransform>();
    if (canvases.first)
      inside = RectTransform::PlaceOnCanvas(*canvases.first);
    else if (rect)
      inside = rect->PlaceIn(inside);
    if (rect) {
      AddGraphics(object, inherited, inside.rect);
      ClipToScrollView(object, inside.rect, inherited);
    }
    for (const auto& child : object.children()) Branch(*child, inherited, inside, false);
  }

  void AddGraphics(const GameObject& object, const GraphicEntry& inherited,
                   const Rect& rect) const {
    object.ForEachComponent<Graphic>([&](Graphic* graphic) {
      if (!graphic->enabled() || (raycastTargetsOnly && !graphic->raycastTarget)) return;
      GraphicEntry entry = inherited;
      entry.graphic = graphic;
      entry.rect = rect;
      out.push_back(entry);
    });
  }
};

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
  Collect(false, out);
  return out;
}

void GraphicQueue::CollectRaycastTargets(std::vector<GraphicEntry>& out) {
  Collect(true, out);
}

void GraphicQueue::Collect(bool raycastTargetsOnly, std::vector<GraphicEntry>& out) {
  out.clear();
  const GraphicWalk walk{raycastTargetsOnly, out};
  for (Canvas* canvas : SortedCanvases()) {
    GraphicEntry inherited;
    inherited.canvas = canvas;
    inherited.raycast = GraphicRaycaster::Allows(*canvas->gameObject());
    if (raycastTargetsOnly && !inherited.raycast) continue;
    if (const GameObject* parent = canvas->gameObject()->parent())
      inherited.group = CanvasGroup::StateOf(*parent);
    walk.Branch(*canvas->gameObject(), inherited, RectTransform::PlaceOnScreen(), true);
  }
}

}  // namespace engine
