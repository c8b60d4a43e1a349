/*
 * Rebuilds the rows each time the popup is enabled, from the achievements of the world last given
 * to SetData. SetData only stores the name, so it has to come before the popup is enabled for that
 * world to show.
 */
#include "ui/AchievementsPopup.h"

#include "features/achievements/AchievementsController.h"
#include "platform/engine/Engine.h"
#include "ui/AchievementItem.h"

void AchievementsPopup::SetData(const std::string& world) {
  _world = world;
}

void AchievementsPopup::Start() {
  WireToClose(_closeButton.get());
}

void AchievementsPopup::OnEnable() {
  // Clearing comes before the checks, so a world without a controller leaves an empty list, not
  // the previous world's rows.
  ClearRows();
  AchievementsController* owner = AchievementsController::GetInstance(_world);
  if (!owner || !_itemsParrent || !_makeRow) return;
  int index = 0;
  for (const Achievement& achievement : owner->_achievements.achievements) {
    AchievementItem* row = _makeRow(*_itemsParrent, index++);
    row->InitItem(owner, achievement.type());
    row->SetData();
    row->gameObject()->transform().SetLocalScale({1, 1, 1});
    row->gameObject()->SetActive(true);
  }
}

// The old rows are hidden at once: they go at the end of the frame.
void AchievementsPopup::ClearRows() {
  if (!_itemsParrent) return;
  for (const auto& row : _itemsParrent->children()) {
    row->SetActive(false);
    engine::Destroy(row.get());
  }
}
