/*
 * Orders two components as a depth-first walk of the scene meets them: an object before its
 * children, siblings and components in list order.
 */
#include "platform/engine/TreeOrder.h"

namespace engine {
namespace {

int Depth(const GameObject* object) {
  int depth = 0;
  for (; object->parent(); object = object->parent()) ++depth;
  return depth;
}

template <class List, class T>
bool ComesFirst(const List& list, const T* x, const T* y) {
  for (const auto& entry : list) {
    if (entry.get() == x) return true;
    if (entry.get() == y) return false;
  }
  return false;
}

}  // namespace

bool TreeOrderLess(const Component& a, const Component& b, const SceneRoots& roots) {
  const GameObject* x = a.gameObject();
  const GameObject* y = b.gameObject();
  if (x == y) return ComesFirst(x->components(), &a, &b);
  int dx = Depth(x), dy = Depth(y);
  for (; dx > dy; --dx) x = x->parent();
  for (; dy > dx; --dy) y = y->parent();
  // One object is above the other here; if x never moved up, a sits on the upper one.
  if (x == y) return x == a.gameObject();  // an object's own components come before its branches
  // Climbs to the two branches under the nearest shared parent; two roots end the loop as well,
  // both having a null parent.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  const GameObject* parent = x->parent();
  return parent ? ComesFirst(parent->children(), x, y) : ComesFirst(roots, x, y);
}

}  // namespace engine
