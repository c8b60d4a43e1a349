#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/Component.h"

namespace engine {

namespace detail {

// What is known of each exact type of component seen: open addressing over a fixed table; a type
// that finds the table three-quarters full is not remembered (and is worked out each time).
template <class Value>
class ByExactType {
 public:
  // The remembered value for `type`, or null when there is none yet.
  const Value* Find(const std::type_info* type) const {
    for (size_t i = SlotOf(type);; i = (i + 1) % kSlots) {
      if (_slots[i].type == type) return &_slots[i].value;
      if (!_slots[i].type) return nullptr;
    }
  }
  void Remember(const std::type_info* type, const Value& value) {
    if (_used >= kSlots * 3 / 4) return;
    size_t i = SlotOf(type);
    while (_slots[i].type) i = (i + 1) % kSlots;
    _slots[i] = {type, value};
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
    Value value{};
  };
  std::array<Slot, kSlots> _slots{};
  size_t _used = 0;
};

// Where the T part of a component lies from its start, or kNoCast.
inline constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();

template <class T>
std::ptrdiff_t OffsetOf(Component* component) {
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  T* cast = dynamic_cast<T*>(component);
  return cast ? reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(component) : kNoCast;
}

template <class T>
T* AtOffset(Component* component, std::ptrdiff_t offset) {
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  if (offset == kNoCast) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + offset);
}

}  // namespace detail

// The casts of one component to each of several types at once, as dynamic_cast<Ts*> would answer
// them, from one look-up: the answers (null, or where each part lies in the object) depend only on
// the component's exact type and the targets, so they are kept per exact type after the first
// cast; a cast that fails walks the class graph comparing type names, and the scene's lookups
// (GetComponent and the like, the interface's walks) cast thousands of times a frame.
template <class... Ts>
std::tuple<Ts*...> CastComponentToEach(Component* component) {
  if (!component) return {};
  using Offsets = std::array<std::ptrdiff_t, sizeof...(Ts)>;
  thread_local detail::ByExactType<Offsets> answers;
  const std::type_info* type = &typeid(*component);
  const Offsets* known = answers.Find(type);
  const Offsets offsets = known ? *known : Offsets{detail::OffsetOf<Ts>(component)...};
  if (!known) answers.Remember(type, offsets);
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return std::tuple<Ts*...>{detail::AtOffset<Ts>(component, offsets[I])...};
  }
  (std::index_sequence_for<Ts...>{});
}

// dynamic_cast<T*>(component), answered from the table of CastComponentToEach.
template <class T>
T* CastComponent(Component* component) {
  return std::get<0>(CastComponentToEach<T>(component));
}

}  // namespace engine
