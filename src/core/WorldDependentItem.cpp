/*
 * Finds the field above the object and keeps it; a failed search is not kept, so the next call
 * searches again.
 */
#include "core/WorldDependentItem.h"

#include "core/GameFieldController.h"
#include "platform/engine/GameObject.h"

GameFieldController* WorldDependentItem::gameField() const {
  if (!_gf) _gf = gameObject()->GetComponentInParent<GameFieldController>();
  return _gf.get();
}

std::string WorldDependentItem::world() const {
  const GameFieldController* field = gameField();
  return field ? field->world() : std::string();
}
