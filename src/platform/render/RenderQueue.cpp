/*
 * Walks the current engine's object tree depth first, notes a sort key for each enabled renderer,
 * sorts the notes and returns the bare pointers. Nothing is kept between calls, so a result
 * describes the tree only as it stood then; with no current engine it is empty.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

struct Entry {
  int layer;
  int order;
  float depth;
  SpriteRenderer* renderer;
};

void CollectActive(const GameObject& object, std::vector<Entry>& out) {
  // Returning here skips the children too, so an inactive parent hides its whole subtree.
  if (!object.activeSelf()) return;
  for (SpriteRenderer* r : object.GetComponents<SpriteRenderer>())
    if (r->enabled())
      out.push_back({SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder,
                     object.transform().position().z, r});
  for (const auto& child : object.children()) CollectActive(*child, out);
}

}  // namespace

std::vector<SpriteRenderer*> RenderQueue::Collect() {
  std::vector<Entry> entries;
  if (Engine* engine = Engine::Current())
    for (const auto& root : engine->roots()) CollectActive(*root, entries);
  // The sort must be stable: entries equal in all three keys keep the order of the walk, parent
  // before child.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  std::vector<SpriteRenderer*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.renderer);
  return out;
}

}  // namespace engine
