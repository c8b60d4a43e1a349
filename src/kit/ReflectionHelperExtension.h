#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "kit/AnyValue.h"
#include "kit/ReflectionHelper.h"
#include "kit/ReflectionRegistry.h"

// The members of an object by name, through the registered description of the object's own
// type (its dynamic type when it has virtual functions, else the type it is passed as).
// Failures as ReflectionHelper's; a value written must be of the member's type exactly.
class ReflectionHelperExtension {
 public:
  template <class T, class O>
  static LookupResult<T> GetFieldValue(const O& o, const std::string& name) {
    return Get<T>(o, MemberKind::Field, name);
  }
  template <class T, class O>
  static LookupResult<T> GetPropertyValue(const O& o, const std::string& name) {
    return Get<T>(o, MemberKind::Property, name);
  }
  template <class T, class O>
  static LookupResult<T> GetStaticFieldValue(const O& o, const std::string& name) {
    return ReflectionHelper::GetStaticFieldValue<T>(TypeOf(o).first, name);
  }
  template <class T, class O>
  static LookupResult<T> GetStaticPropertyValue(const O& o, const std::string& name) {
    return ReflectionHelper::GetStaticPropValue<T>(TypeOf(o).first, name);
  }

  template <class T, class O>
  static LookupFailure SetFieldValue(O& o, const std::string& name, T&& value) {
    return Set(o, MemberKind::Field, name, any_value::Keep(std::forward<T>(value)), false);
  }
  template <class T, class O>
  static LookupFailure SetPropertyValue(O& o, const std::string& name, T&& value) {
    return Set(o, MemberKind::Property, name, any_value::Keep(std::forward<T>(value)), false);
  }
  // Nothing happens (and MissingMember is returned) when the type has no such member.
  template <class T, class O>
  static LookupFailure SetStaticFieldValue(O& o, const std::string& name, T&& value) {
    return Set(o, MemberKind::StaticField, name, any_value::Keep(std::forward<T>(value)), true);
  }
  template <class T, class O>
  static LookupFailure SetStaticPropertyValue(O& o, const std::string& name, T&& value) {
    return Set(o, MemberKind::StaticProperty, name, any_value::Keep(std::forward<T>(value)), true);
  }

  // The static method of t or of its nearest base that has it, as a function of Signature.
  template <class Signature>
  static LookupResult<std::function<Signature>> GetStaticMethod(const ReflectedType* t,
                                                                const std::string& methodName) {
    const std::any* method = t ? t->StaticMethod(methodName) : nullptr;
    if (!method) {
      const LookupFailure failure = t ? LookupFailure::MissingMember : LookupFailure::UnknownType;
      ReflectionHelper::LogFailure(t, methodName, failure);
      return {{}, failure};
    }
    return ReflectionHelper::Typed<std::function<Signature>>({*method}, t, methodName);
  }

 private:
  // The object's registered type and the address its accessors expect.
  template <class O>
  static std::pair<const ReflectedType*, const void*> TypeOf(const O& o) {
    if constexpr (std::is_polymorphic_v<O>) {
      if (const ReflectedType* dynamic = ReflectionRegistry::Find(std::type_index(typeid(o))))
        return {dynamic, dynamic_cast<const void*>(&o)};
    }
    return {ReflectionRegistry::Find<O>(), &o};
  }

  template <class T, class O>
  static LookupResult<T> Get(const O& o, MemberKind kind, const std::string& name) {
    const auto [type, address] = TypeOf(o);
    return ReflectionHelper::Typed<T>(ReflectionHelper::Read(type, kind, name, address), type,
                                      name);
  }

  template <class O>
  static LookupFailure Set(O& o, MemberKind kind, const std::string& name, const std::any& value,
                           bool quietWhenMissing) {
    const auto [type, address] = TypeOf(o);
    return ReflectionHelper::Write(type, kind, name, const_cast<void*>(address), value,
                                   quietWhenMissing);
  }
};
