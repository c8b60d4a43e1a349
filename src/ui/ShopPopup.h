#pragma once

#include <string>
#include <vector>

#include "core/WorldPopup.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class ShopItem;

// The shop: a scrolling list with one row per grade above 0 (as many as the largest item table
// of the worlds holds), refilled for the world shown each time it opens. While the tutorial has
// not reached the shop it closes itself at once; while it teaches buying it keeps the list at the
// top, and closes once the step is done.
class ShopPopup : public WorldPopup {
 public:
  // Seconds between the tutorial's looks at the list.
  static constexpr float kTutorPeriod = 0.3f;

  // Copied for each row; holds a ShopItem.
  engine::Ref<engine::GameObject> _shopItemTemplate;
  // The scroll view's content: the rows' parent.
  engine::Ref<engine::RectTransform> _shopItemsContainer;
  engine::Ref<engine::ScrollRect> _scroll;
  engine::Ref<engine::Button> _closeButton;
  std::vector<engine::Ref<ShopItem>> _items;
  bool isTutor = false;
  // Canvas units from the top of one row to the top of the next.
  float rowPitch = 150;

  PopupKind kind() const override { return PopupKind::Shop; }
  // Builds the rows on the first opening, then fills them for the world.
  void SetData(const std::string& world) override;
  // Builds the rows once.
  void Init();
  // Shows the rows of the world's grades, each filled for that world, and hides the others.
  void ReinitItems(const std::string& world);
  // The row shown for the grade; null when no row shows it.
  ShopItem* FindRow(int grade) const;
  // Scrolls the list just enough for the whole row to be in view.
  void ScrollTo(const ShopItem& row);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static int RowsWanted();
  engine::Routine Tutor();

  int _shownRows = 0;
};
