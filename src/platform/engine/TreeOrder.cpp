/*
 * Decides which of two components comes first in the scene tree by lifting the deeper object to
 * the depth of the other and then climbing with both until they are siblings.
 */
#include "platform/engine/TreeOrder.h"

namespace engine {
namespace {

int Depth(const GameObject* object) {
  int depth = 0;
  for (; object->parent(); object = object->parent()) ++depth;
  return depth;
}

bool ComesFirst(const GameObject& object, const Component* a, const Component* b) {
  for (const auto& c : object.components()) {
    if (c.get() == a) return true;
    if (c.get() == b) return false;
  }
  return false;
}

}  // namespace

bool TreeOrderLess(const Component& a, const Component& b) {
  const GameObject* x = a.gameObject();
  const GameObject* y = b.gameObject();
  if (x == y) return ComesFirst(*x, &a, &b);
  int dx = Depth(x), dy = Depth(y);
  for (; dx > dy; --dx) x = x->parent();
  for (; dy > dx; --dy) y = y->parent();
  if (x == y) return x == a.gameObject();  // an object's own components come before its branches
  // Two different roots both have a null parent, so the climb ends there too and their sibling
  // indices decide.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->siblingIndex() < y->siblingIndex();
}

}  // namespace engine
