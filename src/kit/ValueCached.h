#pragma once

#include <functional>
#include <utility>

// A lazily obtained value: read through the getter until the owner sets isCached.
template <class T>
class ValueCached {
 public:
  using Getter = std::function<T()>;

  explicit ValueCached(Getter getter) : _getter(std::move(getter)) {}

  const T& Value() {
    if (!isCached) _value = _getter();
    return _value;
  }

  T _value{};
  bool isCached = false;
  Getter _getter;
};
