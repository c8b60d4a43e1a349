#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/AnyValue.h"
#include "kit/LookupResult.h"
#include "kit/ReflectedType.h"

namespace engine {
class Component;
}

// Types and their static members by name, through the types registered in ReflectionRegistry.
// A failed read gives T's empty value and the reason (UnknownType, MissingMember, WrongType),
// logged.
class ReflectionHelper {
 public:
  // The first registered type of that short name (see ReflectionRegistry), or null.
  static const ReflectedType* FindClass(const std::string& classname);
  // The first active scene component of that type; null without one or without the type.
  static engine::Component* FindClassObject(const std::string& classname);
  // Every active scene component of that type; none when the type is not found.
  static std::optional<std::vector<engine::Component*>> FindClassObjects(
      const std::string& classname);

  template <class T>
  static LookupResult<T> GetStaticPropValue(const ReflectedType* t, const std::string& prop) {
    return Typed<T>(Read(t, MemberKind::StaticProperty, prop, nullptr), t, prop);
  }
  template <class T>
  static LookupResult<T> GetStaticFieldValue(const ReflectedType* t, const std::string& prop) {
    return Typed<T>(Read(t, MemberKind::StaticField, prop, nullptr), t, prop);
  }

  // The member's value as kept; object is null for a static member.
  static LookupResult<std::any> Read(const ReflectedType* t, MemberKind kind,
                                     const std::string& name, const void* object);
  // Writes the member; quietWhenMissing leaves a missing member unlogged.
  static LookupFailure Write(const ReflectedType* t, MemberKind kind, const std::string& name,
                             void* object, const std::any& value, bool quietWhenMissing = false);

  static void LogFailure(const ReflectedType* t, const std::string& name, LookupFailure failure);

  template <class T>
  static LookupResult<T> Typed(const LookupResult<std::any>& read, const ReflectedType* t,
                               const std::string& name) {
    if (!read.ok()) return {T{}, read.failure};
    LookupResult<T> result = any_value::As<T>(read.value);
    if (!result.ok()) LogFailure(t, name, result.failure);
    return result;
  }
};
