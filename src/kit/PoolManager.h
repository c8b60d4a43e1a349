#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "kit/Pool.h"

// The registry of object pools: one pool per template, created on first request.
class PoolManager {
 public:
  // Creates the template's pool with `size` copies unless it has one.
  static void Add(const engine::GameObject& obj, int size);
  // A free copy of the template, from its pool (made with one copy when missing).
  static engine::GameObject* Get(const engine::GameObject& obj);
  template <std::derived_from<engine::Component> T>
  static T* Get(const T& obj) {
    return Get<T>(*obj.gameObject());
  }
  template <std::derived_from<engine::Component> T>
  static T* Get(const engine::GameObject& obj) {
    engine::GameObject* o = Get(obj);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static void FreeAll(const engine::GameObject& obj);
  static void FreeAll();
  // Destroys the copies of the template's pool; the empty pool stays registered.
  static void Dispose(const engine::GameObject& obj);
  // Destroys the copies of every pool and forgets the pools.
  static void DisposeAll();
  // The template's pool, made with one copy when missing.
  static Pool& poolOf(const engine::GameObject& obj);
  // Puts `obj` back under the parent of the template's pool, if the template has one.
  static void ParentSetOf(engine::GameObject& obj, const engine::GameObject& templateObject);

 private:
  using Entry = std::pair<engine::Ref<engine::GameObject>, std::unique_ptr<Pool>>;
  // Forgets the pools of templates that are gone (a template dies with its engine).
  static void Prune();
  static Pool* Find(const engine::GameObject& obj);

  static inline std::vector<Entry> _pools;
};
