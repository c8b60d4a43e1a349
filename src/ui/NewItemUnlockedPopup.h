#pragma once

#include <string>

#include "core/WorldPopup.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Shows the new highest grade a merge produced: its picture and its name.
class NewItemUnlockedPopup : public WorldPopup {
 public:
  NewItemUnlockedPopup() { _clipOpen = {"new_item", 0.8f}; }
  engine::Ref<engine::Image> _itemImage;
  engine::Ref<engine::Text> _itemNameText;
  engine::Ref<engine::Button> _closeButton;

  PopupKind kind() const override { return PopupKind::NewItemUnlocked; }
  // Shows the best grade merged in `world`.
  void SetData(const std::string& world) override;

  void Awake() override;
};
