#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

GroupState CanvasGroup::Apply(GroupState state, const GameObject& object) {
  object.ForEachComponent<CanvasGroup>([&state](const CanvasGroup* group) {
    if (!group->enabled()) return;
    state.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  });
  return state;
}

GroupState CanvasGroup::StateOf(const GameObject& object) {
  GroupState state;
  for (const GameObject* o = &object; o; o = o->parent()) state = Apply(state, *o);
  return state;
}

}  // namespace engine
