#pragma once

#include <string>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/ModifierTopItemDoublingCps.h"
#include "core/Place.h"
#include "core/PlaceModifierEffect.h"
#include "core/TextFloatingEffect.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/Decimal.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/WorldFixture.h"

namespace testing_support {

// The one-world fixture with what earning needs: items that show their coins in a floating
// text and carry an animator, places that show their doubling, the top-item doubling on the
// field, and no timer crates.
class IncomeFixture : public WorldFixture {
 protected:
  IncomeFixture() {
    gameplay->timeForBox = 1e6f;
    coinsText = engine.CreateTemplate("CoinsText");
    coinsText->AddComponent<engine::SpriteRenderer>()->sprite.shape = engine::SpriteShape::None;
    coinsText->AddComponent<TextFloatingEffect>();
    auto* item = itemTemplate->GetComponent<Item>();
    item->_textEffectTemplate = coinsText;
    itemTemplate->AddComponent<engine::Animator>();
    placeTemplate->AddComponent<PlaceModifierEffect>();
    engine.CreateGameObject(PlaceModifierEffect::kEffectName, placeTemplate)->SetActive(false);
    doubling = field->gameObject()->AddComponent<ModifierTopItemDoublingCps>();
  }

  double Coins() const { return gameplay->coins().count().ToDouble(); }
  static float PlaceMultiplier(const Place* place) {
    return place->modifiers().GetModifier(ModifierTopItemDoublingCps::MODIFIER_IDENTIFIER);
  }
  // An item that never ticks by itself, so that it does not mix into the coins a test counts.
  Item* PutSilentItem(int index, int grade) {
    Item* item = PutItem(index, grade);
    item->tickDelay = 1e6f;
    return item;
  }

  engine::GameObject* coinsText = nullptr;
  ModifierTopItemDoublingCps* doubling = nullptr;
};

}  // namespace testing_support
