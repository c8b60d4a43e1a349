/*
 * Resolves a scripted name to a claim button without pressing it. The name is parsed into an
 * achievement type, the open popup is looked up, and its rows are searched for that type; a
 * failure in one of these steps ends the search with its reason in *error.
 */
#include "game/AchievementButtons.h"

#include <optional>

#include "core/PopupController.h"
#include "features/achievements/AchievementType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/AchievementItem.h"
#include "ui/AchievementsPopup.h"

namespace {

constexpr const char* kClaimPrefix = "claim:";

std::string TypeNames() {
  std::string names;
  for (AchievementType type : kAchievementTypes)
    names += (names.empty() ? "" : ", ") + AchievementTypeName(type);
  return names;
}

const AchievementsPopup* OpenAchievements(std::string* error) {
  const PopupController* popups = PopupController::TryInstance();
  const auto* popup =
      popups ? dynamic_cast<const AchievementsPopup*>(popups->Find(PopupKind::Achievements))
             : nullptr;
  // A popup that exists but is inactive, by itself or through a parent, counts as not open.
  if (!popup || !popup->gameObject()->activeInHierarchy()) {
    *error = "the achievements popup is not open";
    return nullptr;
  }
  return popup;
}

}  // namespace

engine::Button* AchievementButtons::Find(const std::string& what, std::string* error) {
  // For "claim:merge_times" the prefix is cut off and "merge_times" is looked up. A name without
  // the prefix yields no type and ends in the same error as an unknown type.
  const std::optional<AchievementType> type =
      what.rfind(kClaimPrefix, 0) == 0
          ? AchievementTypeNamed(what.substr(std::string(kClaimPrefix).size()))
          : std::nullopt;
  if (!type) {
    *error = "unknown achievement button 'achievement:" + what +
             "' (achievement:claim:TYPE, TYPE " + "one of " + TypeNames() + ")";
    return nullptr;
  }
  const AchievementsPopup* popup = OpenAchievements(error);
  if (!popup) return nullptr;
  for (AchievementItem* row : popup->gameObject()->GetComponentsInChildren<AchievementItem>())
    if (row->type() == *type) return row->_claimButton.get();
  *error = popup->world() + " has no achievement " + AchievementTypeName(*type);
  return nullptr;
}
