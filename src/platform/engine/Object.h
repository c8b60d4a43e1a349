#pragma once

#include <memory>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
  Object* object;
};

// Base of everything the scene owns. A copy is a new object with a life of its own.
class Object {
 public:
  Object() : _token(std::make_shared<LifeToken>(LifeToken{this})) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { _token->object = nullptr; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return _token; }

 private:
  std::shared_ptr<LifeToken> _token;
};

// A weak handle: reads as null once the object it names is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: null converts implicitly, like a pointer
  Ref(T* object) : _ptr(object) {  // NOLINT: a pointer converts implicitly
    if (object) _token = object->lifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcast

  T* get() const { return _token && _token->object ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::shared_ptr<LifeToken> _token;
  T* _ptr = nullptr;
};

}  // namespace engine
