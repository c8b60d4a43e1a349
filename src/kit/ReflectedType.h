#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Component;
}

enum class MemberKind { Field, Property, StaticField, StaticProperty };

// One member reachable by name: its value's type and its accessors (object null for statics).
struct ReflectedMember {
  std::type_index valueType = typeid(void);
  std::function<std::any(const void* object)> get;
  // Empty for a member that cannot be written; called only with a value of valueType.
  std::function<void(void* object, const std::any& value)> set;
};

// What a class has made reachable by name: its members, its static methods, its base.
class ReflectedType {
 public:
  ReflectedType(std::string name, std::string module, std::type_index id);

  // The short name, without namespace.
  const std::string& name() const { return _name; }
  // The library that registered it.
  const std::string& module() const { return _module; }
  std::type_index id() const { return _id; }
  const ReflectedType* base() const { return _base; }

  // The member of that kind and name, or null.
  const ReflectedMember* Member(MemberKind kind, const std::string& name) const;
  // The static method (a std::function) of this type or the nearest base that has it, or null.
  const std::any* StaticMethod(const std::string& name) const;
  // The active scene components of this type; none for a type that is no component.
  std::vector<engine::Component*> ActiveObjects() const;

  void AddMember(MemberKind kind, const std::string& name, ReflectedMember member);
  void AddStaticMethod(const std::string& name, std::any method);
  void SetBase(const ReflectedType* base) { _base = base; }
  void SetActiveObjects(std::function<std::vector<engine::Component*>()> find);

 private:
  std::string _name;
  std::string _module;
  std::type_index _id;
  const ReflectedType* _base = nullptr;
  std::array<std::map<std::string, ReflectedMember>, 4> _members;
  std::map<std::string, std::any> _staticMethods;
  std::function<std::vector<engine::Component*>()> _activeObjects;
};
