/*
 * Keeps copies of a template under a parent object and hands out inactive ones. There is no free
 * list: the active flag is the whole record of use, so a caller must activate what Get returned
 * before asking again, or it receives the same copy. Template, parent and copies can be destroyed
 * from outside, so they are checked before use.
 */
#include "kit/Pool.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {
constexpr engine::Vec3 kParkingPosition{-10000, -10000, -10000};
}

Pool::Pool(const engine::GameObject& original, int initialSize)
    : m_Original(const_cast<engine::GameObject*>(&original)) {
  EnsureParent();
  // With a size of zero the pool starts empty and Get makes the first copy.
  for (int i = 0; i < initialSize; ++i) InstantiateNewObject();
}

engine::GameObject* Pool::EnsureParent() {
  if (_parent && !_parent->isDestroyed()) return _parent.get();
  engine::Engine* e = m_Original ? m_Original->engine() : nullptr;
  if (!e) return nullptr;
  std::string name =
      "Pool_" + m_Original->name + "_" + std::to_string(engine::Random::Range(0, 10000));
  _parent = e->CreateGameObject(name);
  return _parent.get();
}

engine::GameObject* Pool::Copy(engine::GameObject* parent) {
  engine::GameObject* copy = parent->engine()->Instantiate(*m_Original, parent);
  copy->transform().SetPosition(kParkingPosition);
  copy->name = m_Original->name;
  copy->SetActive(false);
  return copy;
}

engine::GameObject* Pool::InstantiateNewObject() {
  engine::GameObject* parent = m_Original ? EnsureParent() : nullptr;
  if (!parent) {
    engine::Log::Error("Pool: the template is gone, no copy made");
    return nullptr;
  }
  _pool.emplace_back(Copy(parent));
  // The new copy is inactive, so pointing at it lets the search in Get end there.
  _pointer = count() - 1;
  return _pool.back().get();
}

engine::GameObject* Pool::LiveAt(int index) {
  engine::GameObject* o = _pool[index].get();
  if (o && !o->isDestroyed()) return o;
  engine::GameObject* parent = m_Original ? EnsureParent() : nullptr;
  if (!parent) return nullptr;
  // Replaced in place, so the count and the other indices stay as they are.
  _pool[index] = Copy(parent);
  return _pool[index].get();
}

engine::GameObject* Pool::Get() {
  _pointerIncrement = 0;
  if (_pool.empty() && !InstantiateNewObject()) return nullptr;
  // Say all of three copies are in use and _pointer is 1: it moves to 2, 0 and 1, the third step
  // makes _pointerIncrement 3, and a fourth copy is made at index 3, where the loop ends. A null
  // from LiveAt also ends it, and Get then returns null.
  for (engine::GameObject* o = LiveAt(_pointer); o && o->activeSelf(); o = LiveAt(_pointer)) {
    if (++_pointer >= count()) _pointer = 0;
    if (++_pointerIncrement >= count() && !InstantiateNewObject()) return nullptr;
  }
  return LiveAt(_pointer);
}

void Pool::FreeAll() {
  for (auto& o : _pool)
    if (o) o->SetActive(false);
}

void Pool::Dispose() {
  for (auto& o : _pool)
    if (o) o->engine()->Destroy(o.get());
  _pool.clear();
  // An index into the emptied vector would be out of range once Get makes a single new copy.
  _pointer = 0;
}

void Pool::ReturnParent(engine::Transform& t) {
  if (engine::GameObject* parent = EnsureParent()) t.gameObject()->SetParent(parent);
}
