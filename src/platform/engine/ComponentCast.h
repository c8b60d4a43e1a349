#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Component.h"

namespace engine {

namespace detail {

// The answers of dynamic_cast to one type, by the exact type of the object cast: null, or where
// the target part lies from the component's start. Open addressing over a fixed table; a type
// that finds the table three-quarters full is not remembered (and is cast each time).
class CastAnswers {
 public:
  static constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();

  // The remembered answer for `type`, or null when there is none yet.
  const std::ptrdiff_t* Find(const std::type_info* type) const {
    for (size_t i = SlotOf(type);; i = (i + 1) % kSlots) {
      if (_slots[i].type == type) return &_slots[i].offset;
      if (!_slots[i].type) return nullptr;
    }
  }
  void Remember(const std::type_info* type, std::ptrdiff_t offset) {
    if (_used >= kSlots * 3 / 4) return;
    size_t i = SlotOf(type);
    while (_slots[i].type) i = (i + 1) % kSlots;
    _slots[i] = {type, offset};
    ++_used;
  }

 private:
  static constexpr size_t kSlots = 256;
  static size_t SlotOf(const std::type_info* type) {
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    return ((bits >> 3) * 0x9E3779B97F4A7C15ull >> 56) % kSlots;
  }
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  std::array<Slot, kSlots> _slots{};
  size_t _used = 0;
};

}  // namespace detail

// dynamic_cast<T*>(component), answered from a table after the first cast of each exact type:
// the answer (null, or where the T part lies in the object) depends only on the component's
// exact type and T, while a cast that fails walks the class graph comparing type names, and the
// scene's lookups (GetComponent and the like) cast thousands of times a frame.
template <class T>
T* CastComponent(Component* component) {
  if (!component) return nullptr;
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  thread_local detail::CastAnswers answers;
  const std::type_info* type = &typeid(*component);
  std::ptrdiff_t offset = 0;
  if (const std::ptrdiff_t* known = answers.Find(type)) {
    offset = *known;
  } else {
    T* cast = dynamic_cast<T*>(component);
    offset = cast ? reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(component)
                  : detail::CastAnswers::kNoCast;
    answers.Remember(type, offset);
  }
  if (offset == detail::CastAnswers::kNoCast) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + offset);
}

}  // namespace engine
