#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "kit/ReflectedType.h"

// Adds the members of class C to its registered description, one call per member:
//   ReflectionRegistry::Register<Shop>("features_shop", "Shop")
//       .Field("_buyCount", &Shop::_buyCount)
//       .Property<int>("BuyCount", &Shop::BuyCount, &Shop::SetBuyCount)
//       .StaticField("instances", &Shop::instances)
//       .StaticMethod("Create", &Shop::Create);
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(ReflectedType& type) : _type(type) {}

  template <class M>
  TypeBuilder& Field(const std::string& name, M C::*member) {
    _type.AddMember(
        MemberKind::Field, name,
        {typeid(M), [member](const void* o) { return std::any(static_cast<const C*>(o)->*member); },
         [member](void* o, const std::any& v) {
           static_cast<C*>(o)->*member = std::any_cast<const M&>(v);
         }});
    return *this;
  }

  // get: a const member function or a callable taking const C&; set (optional): a member
  // function or a callable taking C& and an M.
  template <class M, class Get, class Set = std::nullptr_t>
  TypeBuilder& Property(const std::string& name, Get get, Set set = nullptr) {
    ReflectedMember member{typeid(M), [get](const void* o) {
                             return std::any(M(std::invoke(get, *static_cast<const C*>(o))));
                           }};
    if constexpr (!std::is_same_v<Set, std::nullptr_t>)
      member.set = [set](void* o, const std::any& v) {
        std::invoke(set, *static_cast<C*>(o), std::any_cast<const M&>(v));
      };
    _type.AddMember(MemberKind::Property, name, std::move(member));
    return *this;
  }

  template <class M>
  TypeBuilder& StaticField(const std::string& name, M* address) {
    _type.AddMember(
        MemberKind::StaticField, name,
        {typeid(M), [address](const void*) { return std::any(*address); },
         [address](void*, const std::any& v) { *address = std::any_cast<const M&>(v); }});
    return *this;
  }

  // get: a callable without arguments; set (optional): a callable taking an M.
  template <class M, class Get, class Set = std::nullptr_t>
  TypeBuilder& StaticProperty(const std::string& name, Get get, Set set = nullptr) {
    ReflectedMember member{typeid(M), [get](const void*) { return std::any(M(std::invoke(get))); }};
    if constexpr (!std::is_same_v<Set, std::nullptr_t>)
      member.set = [set](void*, const std::any& v) {
        std::invoke(set, std::any_cast<const M&>(v));
      };
    _type.AddMember(MemberKind::StaticProperty, name, std::move(member));
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& StaticMethod(const std::string& name, R (*method)(A...)) {
    return StaticMethod(name, std::function<R(A...)>(method));
  }
  template <class Signature>
  TypeBuilder& StaticMethod(const std::string& name, std::function<Signature> method) {
    _type.AddStaticMethod(name, std::move(method));
    return *this;
  }

  // The base whose static methods this type offers too; it must be registered already.
  TypeBuilder& Base(const ReflectedType* base) {
    _type.SetBase(base);
    return *this;
  }

 private:
  ReflectedType& _type;
};
