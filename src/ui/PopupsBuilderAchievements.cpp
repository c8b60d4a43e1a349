// The achievements popup of PopupsBuilder: a large panel whose rows the popup makes when it opens.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/AchievementRowBuilder.h"
#include "ui/AchievementsPopup.h"
#include "ui/PopupsBuilder.h"

// Gives the popup an empty container and a row maker carrying the palette's colours.
void PopupsBuilder::BuildAchievementsPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "AchievementsPopup", "Achievements");
  panel->GetComponent<engine::RectTransform>()->sizeDelta = {1560, 960};
  auto* popup = panel->parent()->AddComponent<AchievementsPopup>();
  popup->_closeButton = CloseButton(panel);
  // Stretched with margins: in the 1560 by 960 panel it measures 1500 by 790, starting 140 below
  // the top and leaving 30 at the bottom.
  popup->_itemsParrent =
      _ui.Rect("Items", panel, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -140}, {-60, -170}})->gameObject();
  AchievementRowLook look;
  look.name = _palette.gold;
  look.claim = _palette.confirm;
  look.star = _palette.gold;
  popup->_makeRow = AchievementRowBuilder(_ui, look);
}
