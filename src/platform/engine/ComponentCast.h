#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Component.h"

namespace engine {

// dynamic_cast<T*>(component), answered from a table after the first cast of each exact type:
// the cast's answer (null, or where the T part lies in the object) depends only on the
// component's exact type and T, and a cast that fails walks the whole class graph comparing type
// names, which the scene's lookups (GetComponent and the like) do thousands of times a frame.
template <class T>
T* CastComponent(Component* component) {
  if (!component) return nullptr;
  constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(*component);
  auto it = offsets.find(type);
  if (it == offsets.end()) {
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(component) : kNoCast;
    it = offsets.emplace(type, offset).first;
  }
  if (it->second == kNoCast) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + it->second);
}

}  // namespace engine
