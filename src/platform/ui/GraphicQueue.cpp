#include "platform/ui/GraphicQueue.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

namespace {

// What one object of a canvas's branch holds for the walk, from one pass over its components:
// its first canvas (the one that lays out its elements) and whether any of its canvases is
// enabled (which makes the object the root of a canvas of its own), its groups applied, its
// layout, its scroll view and (in the walk's scratch list, from graphicsBegin on) its graphics.
struct NodeParts {
  const Canvas* firstCanvas = nullptr;
  bool anyCanvasEnabled = false;
  GroupState group;
  const RectTransform* rect = nullptr;
  const ScrollRect* scroll = nullptr;
  size_t graphicsBegin = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that don't overlap get zero size instead of a negative one: spans 0..10 and 20..30
  // give width 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void ClipToScrollView(const ScrollRect* scroll, const Rect& view, GraphicEntry& entry) {
  if (!scroll || !scroll->enabled()) return;
  entry.clip = entry.clipped ? Intersect(entry.clip, view) : view;
  entry.clipped = true;
}

// Gathers one canvas's branch, laying out each element from its parent's placement.
struct GraphicWalk {
  bool raycastTargetsOnly;
  std::vector<GraphicEntry>& out;
  std::vector<Graphic*>& graphics;  // scratch: the graphics of the objects on the way down

  NodeParts PartsOf(const GameObject& object, GroupState group) const {
    NodeParts parts{.group = group, .graphicsBegin = graphics.size()};
    object.ForEachComponentAs<Canvas, CanvasGroup, RectTransform, ScrollRect, Graphic>(
        [&](Canvas* canvas, CanvasGroup* canvasGroup, RectTransform* rect, ScrollRect* scroll,
            Graphic* graphic) {
          if (canvas && !parts.firstCanvas) parts.firstCanvas = canvas;
          parts.anyCanvasEnabled = parts.anyCanvasEnabled || (canvas && canvas->enabled());
          if (canvasGroup) parts.group = canvasGroup->Apply(parts.group);
          if (rect && !parts.rect) parts.rect = rect;
          if (scroll && !parts.scroll) parts.scroll = scroll;
          if (graphic && graphic->enabled() && (!raycastTargetsOnly || graphic->raycastTarget))
            graphics.push_back(graphic);
        });
    return parts;
  }

  // `above` and `outer` are taken by reference and copied here: a copy made for each call
  // right after its fields were written stalls on every child.
  void Branch(const GameObject& object, const GraphicEntry& above,
              const RectTransform::Placement& outer, bool isCanvasRoot) const {
    if (!object.activeSelf()) return;
    const NodeParts parts = PartsOf(object, above.group);
    GraphicEntry inherited = above;
    inherited.group = parts.group;
    const bool walked = (isCanvasRoot || !parts.anyCanvasEnabled) &&
                        (!raycastTargetsOnly || inherited.group.blocksRaycasts);
    if (!walked) {
      graphics.resize(parts.graphicsBegin);
      return;
    }
    const RectTransform::Placement inside = Place(parts, outer);
    if (parts.rect) {
      AddGraphics(parts, inherited, inside.rect);
      ClipToScrollView(parts.scroll, inside.rect, inherited);
    }
    graphics.resize(parts.graphicsBegin);
    for (const auto& child : object.children()) Branch(*child, inherited, inside, false);
  }

  static RectTransform::Placement Place(const NodeParts& parts,
                                        const RectTransform::Placement& inside) {
    if (parts.firstCanvas) return RectTransform::PlaceOnCanvas(*parts.firstCanvas);
    return parts.rect ? parts.rect->PlaceIn(inside) : inside;
  }

  void AddGraphics(const NodeParts& parts, const GraphicEntry& inherited, const Rect& rect) const {
    for (size_t i = parts.graphicsBegin; i < graphics.size(); ++i) {
      GraphicEntry entry = inherited;
      entry.graphic = graphics[i];
      entry.rect = rect;
      out.push_back(entry);
    }
  }
};

// Where an object stands in the scene: the sibling indices from its root down to it, so that
// comparing two paths gives tree order.
std::vector<int> TreePath(const GameObject& object) {
  // Vectors compare element by element and a prefix sorts first, so {0,2} comes before its child
  // {0,2,1}, which comes before {0,3}.
  std::vector<int> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->siblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// What the frame's raycast targets were collected for.
struct TargetsMoment {
  uint64_t engine = 0;
  int64_t frame = 0;
  uint64_t interfaceChanges = 0;
  int screenWidth = 0, screenHeight = 0;
  float dpi = 0;
  bool operator==(const TargetsMoment&) const = default;
};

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

const std::vector<GraphicEntry>& GraphicQueue::FrameRaycastTargets() {
  thread_local std::vector<GraphicEntry> targets;
  thread_local std::optional<TargetsMoment> collectedFor;
  const Engine* engine = Engine::Current();
  if (!engine) {
    targets.clear();
    collectedFor.reset();
    return targets;
  }
  const TargetsMoment now{
      engine->id(),         engine->time().frameCount, engine->interfaceChanges(),
      Input::screenWidth(), Input::screenHeight(),     Input::dpi()};
  if (collectedFor != now) {
    CollectRaycastTargets(targets);
    collectedFor = now;
  }
  return targets;
}

void GraphicQueue::Collect(bool raycastTargetsOnly, std::vector<GraphicEntry>& out) {
  out.clear();
  thread_local std::vector<Graphic*> graphics;
  const GraphicWalk walk{raycastTargetsOnly, out, graphics};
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
