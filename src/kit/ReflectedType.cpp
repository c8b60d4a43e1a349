#include "kit/ReflectedType.h"

ReflectedType::ReflectedType(std::string name, std::string module, std::type_index id)
    : _name(std::move(name)), _module(std::move(module)), _id(id) {}

const ReflectedMember* ReflectedType::Member(MemberKind kind, const std::string& name) const {
  const auto& members = _members[static_cast<size_t>(kind)];
  const auto it = members.find(name);
  return it == members.end() ? nullptr : &it->second;
}

const std::any* ReflectedType::StaticMethod(const std::string& name) const {
  for (const ReflectedType* type = this; type; type = type->_base) {
    const auto it = type->_staticMethods.find(name);
    if (it != type->_staticMethods.end()) return &it->second;
  }
  return nullptr;
}

std::vector<engine::Component*> ReflectedType::ActiveObjects() const {
  return _activeObjects ? _activeObjects() : std::vector<engine::Component*>{};
}

void ReflectedType::AddMember(MemberKind kind, const std::string& name, ReflectedMember member) {
  _members[static_cast<size_t>(kind)].insert_or_assign(name, std::move(member));
}

void ReflectedType::AddStaticMethod(const std::string& name, std::any method) {
  _staticMethods.insert_or_assign(name, std::move(method));
}

void ReflectedType::SetActiveObjects(std::function<std::vector<engine::Component*>()> find) {
  _activeObjects = std::move(find);
}
