#pragma once

#include <concepts>
#include <vector>

#include "platform/engine/GameObject.h"

// An object pool of copies of one template. A copy is in use while its own active flag is on
// and becomes free again by being deactivated; Get never activates what it returns.
class Pool {
 public:
  Pool(const engine::GameObject& original, int initialSize);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // Copies the template under the pool's parent, far off screen, inactive.
  engine::GameObject* InstantiateNewObject();
  // A free copy, searching circularly from where the last search ended; grows by one copy when
  // every copy is in use.
  engine::GameObject* Get();
  template <std::derived_from<engine::Component> T>
  T* Get() {
    engine::GameObject* o = Get();
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Deactivates every copy.
  void FreeAll();
  // Destroys every copy; the parent object stays for the copies made later.
  void Dispose();
  // Puts a copy that was moved elsewhere back under the pool's parent.
  void ReturnParent(engine::Transform& t);

  const engine::GameObject* original() const { return m_Original.get(); }
  engine::GameObject* parent() const { return _parent.get(); }
  int count() const { return static_cast<int>(_pool.size()); }

 private:
  engine::GameObject* EnsureParent();
  engine::GameObject* Copy(engine::GameObject* parent);
  // The copy at `index`, replaced by a fresh one when it was destroyed behind the pool's back.
  engine::GameObject* LiveAt(int index);

  engine::Ref<engine::GameObject> m_Original;
  engine::Ref<engine::GameObject> _parent;
  std::vector<engine::Ref<engine::GameObject>> _pool;
  int _pointer = 0;
  int _pointerIncrement = 0;
};
