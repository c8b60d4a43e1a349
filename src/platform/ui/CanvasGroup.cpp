/*
 * Folds canvas groups into one GroupState, from the object up to its root; products and logical
 * ands make the order of groups irrelevant.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

GroupState CanvasGroup::Apply(GroupState state) const {
  if (!enabled()) return state;
  // Clamped per group, so an alpha of 2 cannot make up for a parent's 0.5.
  state.alpha *= std::clamp(alpha, 0.f, 1.f);
  state.interactable = state.interactable && interactable;
  state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
  return state;
}

GroupState CanvasGroup::Apply(GroupState state, const GameObject& object) {
  object.ForEachComponent<CanvasGroup>(
      [&state](const CanvasGroup* group) { state = group->Apply(state); });
  return state;
}

GroupState CanvasGroup::StateOf(const GameObject& object) {
  GroupState state;
  for (const GameObject* o = &object; o; o = o->parent()) state = Apply(state, *o);
  return state;
}

}  // namespace engine
