#include "kit/ReflectionRegistry.h"

#include <algorithm>
#include <memory>

namespace {

struct Registry {
  std::vector<std::string> modules;                   // in the order of their first registration
  std::vector<std::unique_ptr<ReflectedType>> types;  // in the order registered
};

Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

ReflectedType& ReflectionRegistry::Entry(const std::string& module, const std::string& name,
                                         std::type_index id) {
  Registry& r = Types();
  for (const auto& type : r.types)
    if (type->id() == id) return *type;
  if (std::find(r.modules.begin(), r.modules.end(), module) == r.modules.end())
    r.modules.push_back(module);
  r.types.push_back(std::make_unique<ReflectedType>(name, module, id));
  return *r.types.back();
}

const ReflectedType* ReflectionRegistry::Find(const std::string& name) {
  const Registry& r = Types();
  for (const std::string& module : r.modules)
    for (const auto& type : r.types)
      if (type->module() == module && type->name() == name) return type.get();
  return nullptr;
}

const ReflectedType* ReflectionRegistry::Find(std::type_index id) {
  for (const auto& type : Types().types)
    if (type->id() == id) return type.get();
  return nullptr;
}
