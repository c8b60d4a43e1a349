#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "kit/ReflectedType.h"
#include "kit/TypeBuilder.h"
#include "platform/engine/Engine.h"

// The types reachable by name. A class that wants reflection registers itself, on the main
// thread before anything looks it up, under the name of its library (the module) and its short
// name; lookups by name go through the modules in the order of their first registration and
// their types in the order registered. Registering a type again adds to its description.
class ReflectionRegistry {
 public:
  template <class C>
  static TypeBuilder<C> Register(const std::string& module, const std::string& name) {
    ReflectedType& type = Entry(module, name, typeid(C));
    if constexpr (std::is_base_of_v<engine::Component, C>) type.SetActiveObjects(&ActiveOf<C>);
    return TypeBuilder<C>(type);
  }

  // The first type of that short name, or null.
  static const ReflectedType* Find(const std::string& name);
  // The type registered for the C++ type, or null.
  static const ReflectedType* Find(std::type_index id);
  template <class C>
  static const ReflectedType* Find() {
    return Find(std::type_index(typeid(C)));
  }

 private:
  static ReflectedType& Entry(const std::string& module, const std::string& name,
                              std::type_index id);

  template <class C>
  static std::vector<engine::Component*> ActiveOf() {
    std::vector<engine::Component*> active;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return active;
    for (C* component : engine->FindObjectsOfTypeAll<C>())
      if (!component->gameObject()->isTemplate() && component->gameObject()->activeInHierarchy())
        active.push_back(component);
    return active;
  }
};
