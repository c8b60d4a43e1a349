/*
 * Keeps one pool per template in a static list, searched by the template's address. Find prunes
 * first, so a new object that happens to reuse a dead template's address cannot be given the old
 * pool.
 */
#include "kit/PoolManager.h"

#include <algorithm>

void PoolManager::Prune() {
  // The Pool goes with its entry, so a reference from poolOf must not be kept beyond the
  // template's life.
  std::erase_if(_pools, [](const Entry& e) { return !e.first; });
}

Pool* PoolManager::Find(const engine::GameObject& obj) {
  Prune();
  auto it = std::find_if(_pools.begin(), _pools.end(),
                         [&](const Entry& e) { return e.first.get() == &obj; });
  return it == _pools.end() ? nullptr : it->second.get();
}

void PoolManager::Add(const engine::GameObject& obj, int size) {
  if (Find(obj)) return;
  _pools.emplace_back(const_cast<engine::GameObject*>(&obj), std::make_unique<Pool>(obj, size));
}

Pool& PoolManager::poolOf(const engine::GameObject& obj) {
  if (Pool* pool = Find(obj)) return *pool;
  Add(obj, 1);
  // Add appends, so the new pool is the last. Pools sit behind unique pointers, so this reference
  // survives the list growing.
  return *_pools.back().second;
}

engine::GameObject* PoolManager::Get(const engine::GameObject& obj) {
  return poolOf(obj).Get();
}

void PoolManager::FreeAll(const engine::GameObject& obj) {
  if (Pool* pool = Find(obj)) pool->FreeAll();
}

void PoolManager::FreeAll() {
  Prune();
  for (auto& [original, pool] : _pools) pool->FreeAll();
}

void PoolManager::Dispose(const engine::GameObject& obj) {
  // Find rather than poolOf, so that disposing never creates a pool.
  if (Pool* pool = Find(obj)) pool->Dispose();
}

void PoolManager::DisposeAll() {
  Prune();
  for (auto& [original, pool] : _pools) pool->Dispose();
  _pools.clear();
}

void PoolManager::ParentSetOf(engine::GameObject& obj, const engine::GameObject& templateObject) {
  if (Pool* pool = Find(templateObject)) pool->ReturnParent(obj.transform());
}
