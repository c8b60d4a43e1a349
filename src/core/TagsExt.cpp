/*
 * Tells scene objects apart by comparing their tag with the names in Tags, through one helper that
 * answers false for null, so the public tests need no null check.
 */
#include "core/TagsExt.h"

#include "core/Tags.h"

namespace {
bool HasTag(const engine::GameObject* object, std::string_view tag) {
  return object && object->tag == tag;
}
}  // namespace

bool TagsExt::IsItem(const engine::GameObject* object) {
  return HasTag(object, Tags::Item);
}

bool TagsExt::IsPlace(const engine::GameObject* object) {
  return HasTag(object, Tags::Place);
}

bool TagsExt::IsBox(const engine::GameObject* object) {
  return HasTag(object, Tags::Box);
}

bool TagsExt::IsPlaceable(const engine::GameObject* object) {
  return IsBox(object) || IsItem(object);
}
