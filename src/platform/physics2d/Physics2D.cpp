#include "platform/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"

namespace engine {
namespace {

// In the order the colliders were enabled; a collider leaves it at the latest when it is deleted
// (so the registry itself is never deleted).
std::vector<BoxCollider2D*>& Registry() {
  static auto* registry = new std::vector<BoxCollider2D*>();
  return *registry;
}

// Calls fn for the registered colliders that belong to the current engine and are active and
// enabled.
template <class Fn>
void ForEachCandidate(Fn fn) {
  Engine* current = Engine::Current();
  for (BoxCollider2D* c : Registry())
    if (c->gameObject()->engine() == current && c->isActiveAndEnabled()) fn(c);
}

// Nearest first; colliders at one depth keep their order.
void SortByDepth(std::vector<BoxCollider2D*>& colliders) {
  std::vector<std::pair<float, BoxCollider2D*>> keyed;
  keyed.reserve(colliders.size());
  for (BoxCollider2D* c : colliders) keyed.emplace_back(c->depth(), c);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

// Where a unit ray enters the box along one axis's slab: narrows [enter, exit], false on a miss.
bool ClipSlab(float origin, float direction, float low, float high, float& enter, float& exit) {
  if (std::fabs(direction) < 1e-7f) return origin >= low && origin <= high;
  float t1 = (low - origin) / direction, t2 = (high - origin) / direction;
  if (t1 > t2) std::swap(t1, t2);
  enter = std::max(enter, t1);
  exit = std::min(exit, t2);
  return enter <= exit;
}

std::optional<float> EntryDistance(const Rect& box, Vec2 origin, Vec2 unit, float distance) {
  float enter = 0, exit = distance;
  if (!ClipSlab(origin.x, unit.x, box.x, box.x + box.width, enter, exit)) return std::nullopt;
  if (!ClipSlab(origin.y, unit.y, box.y, box.y + box.height, enter, exit)) return std::nullopt;
  return enter;
}

}  // namespace

void Physics2D::Register(BoxCollider2D* collider) {
  auto& registry = Registry();
  if (std::find(registry.begin(), registry.end(), collider) == registry.end())
    registry.emplace_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider) {
  std::erase(Registry(), collider);
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point) {
  auto all = OverlapPointAll(point);
  return all.empty() ? nullptr : all.front();
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point) {
  std::vector<BoxCollider2D*> out;
  ForEachCandidate([&](BoxCollider2D* c) {
    if (c->OverlapPoint(point)) out.push_back(c);
  });
  SortByDepth(out);
  return out;
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size) {
  Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  std::vector<BoxCollider2D*> out;
  ForEachCandidate([&](BoxCollider2D* c) {
    Rect b = c->bounds();
    Vec2 d = b.center() - center;
    if (std::fabs(d.x) <= half.x + b.width / 2 && std::fabs(d.y) <= half.y + b.height / 2)
      out.push_back(c);
  });
  SortByDepth(out);
  return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
  std::vector<RaycastHit2D> hits;
  Vec2 unit = direction.Normalized();
  bool pointQuery = unit == Vec2{};
  ForEachCandidate([&](BoxCollider2D* c) {
    auto at = pointQuery ? (c->OverlapPoint(origin) ? std::optional<float>(0) : std::nullopt)
                         : EntryDistance(c->bounds(), origin, unit, distance);
    if (at) hits.push_back({c, origin + unit * *at, *at});
  });
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->depth() < b.collider->depth();
  });
  return hits;
}

}  // namespace engine
