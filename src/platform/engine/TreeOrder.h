#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

using SceneRoots = std::vector<std::unique_ptr<GameObject>>;

// Tree order: the roots in the order of the scene; within an object, its components in their
// order, then the branches of its children in theirs. Siblings compare by their noted indices,
// so a comparison climbs the tree but scans no list of children.
bool TreeOrderLess(const Component& a, const Component& b);

// Calls fn(Component&) for every component of the scene in tree order.
template <class Fn>
void ForEachInTreeOrder(const GameObject& object, Fn& fn) {
  for (const auto& c : object.components()) fn(*c);
  for (const auto& child : object.children()) ForEachInTreeOrder(*child, fn);
}

template <class Fn>
void ForEachInTreeOrder(const SceneRoots& roots, Fn fn) {
  for (const auto& root : roots) ForEachInTreeOrder(*root, fn);
}

}  // namespace engine
