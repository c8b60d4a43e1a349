#pragma once

#include <functional>
#include <string>

#include "core/WorldPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

class AchievementItem;

// The achievements of one world, a row each, made afresh every time the popup opens.
class AchievementsPopup : public WorldPopup {
 public:
  // Makes the row with that index under the rows' parent.
  using RowMaker = std::function<AchievementItem*(engine::GameObject& parent, int index)>;

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::GameObject> _itemsParrent;
  RowMaker _makeRow;

  PopupKind kind() const override { return PopupKind::Achievements; }
  // Picks the world whose achievements the rows show.
  void SetData(const std::string& world) override;
  const std::string& world() const { return _world; }

  void Start() override;
  void OnEnable() override;

 private:
  void ClearRows();

  std::string _world;
};
