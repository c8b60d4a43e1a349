#include "kit/ReflectionHelper.h"

#include "kit/ReflectionRegistry.h"
#include "platform/engine/Log.h"

const ReflectedType* ReflectionHelper::FindClass(const std::string& classname) {
  return ReflectionRegistry::Find(classname);
}

engine::Component* ReflectionHelper::FindClassObject(const std::string& classname) {
  const ReflectedType* type = FindClass(classname);
  if (!type) return nullptr;
  const std::vector<engine::Component*> active = type->ActiveObjects();
  return active.empty() ? nullptr : active.front();
}

std::optional<std::vector<engine::Component*>> ReflectionHelper::FindClassObjects(
    const std::string& classname) {
  const ReflectedType* type = FindClass(classname);
  if (!type) return std::nullopt;
  return type->ActiveObjects();
}

LookupResult<std::any> ReflectionHelper::Read(const ReflectedType* t, MemberKind kind,
                                              const std::string& name, const void* object) {
  const LookupFailure failure =
      !t ? LookupFailure::UnknownType
         : (!t->Member(kind, name) ? LookupFailure::MissingMember : LookupFailure::None);
  if (failure != LookupFailure::None) {
    LogFailure(t, name, failure);
    return {{}, failure};
  }
  return {t->Member(kind, name)->get(object), LookupFailure::None};
}

LookupFailure ReflectionHelper::Write(const ReflectedType* t, MemberKind kind,
                                      const std::string& name, void* object, const std::any& value,
                                      bool quietWhenMissing) {
  const ReflectedMember* member = t ? t->Member(kind, name) : nullptr;
  LookupFailure failure = LookupFailure::None;
  if (!t)
    failure = LookupFailure::UnknownType;
  else if (!member)
    failure = LookupFailure::MissingMember;
  else if (std::type_index(value.type()) != member->valueType)
    failure = LookupFailure::WrongType;
  else if (!member->set)
    failure = LookupFailure::ReadOnly;
  if (failure == LookupFailure::None) {
    member->set(object, value);
    return failure;
  }
  if (!quietWhenMissing || failure != LookupFailure::MissingMember) LogFailure(t, name, failure);
  return failure;
}

void ReflectionHelper::LogFailure(const ReflectedType* t, const std::string& name,
                                  LookupFailure failure) {
  engine::Log::Warning("Reflection: " + (t ? t->name() : std::string("(no type)")) + "." + name +
                       ": " + std::string(ToString(failure)));
}
