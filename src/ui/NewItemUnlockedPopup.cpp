/*
 * Fills the popup with the picture and upper-cased name of the highest grade merged on a world's
 * field.
 */
#include "ui/NewItemUnlockedPopup.h"

#include <algorithm>
#include <cctype>

#include "core/GameFieldController.h"
#include "core/ItemsController.h"

namespace {

std::string UpperCased(std::string text) {
  // std::toupper is undefined for negative values other than EOF, so each byte passes through
  // unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void NewItemUnlockedPopup::SetData(const std::string& world) {
  const GameFieldController* field = GameFieldController::GetInstance(world);
  const ItemsController* items = ItemsController::GetInstance(world);
  // Without a field or any grades, the earlier picture and text stay.
  if (!field || !items || items->GradesCount() == 0) return;
  const ItemGradeData& data = items->GetGradeData(field->MaxItemGradeMerged());
  if (_itemNameText) _itemNameText->text = UpperCased(data.nameSubset + " " + data.name);
  if (_itemImage) _itemImage->sprite = data.sprite;
}

void NewItemUnlockedPopup::Awake() {
  WireToClose(_closeButton.get());
}
