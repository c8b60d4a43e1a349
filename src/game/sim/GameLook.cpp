/*
 * Answers a bot's questions about a world by looking up the controllers anew on each call, so no
 * answer is kept between looks. When a controller is absent the answer is empty, zero, none or
 * false, which a policy reads as nothing to do there. The grades, prices and place contents
 * returned here are what the policies and field_moves choose their moves from.
 */
#include "game/sim/GameLook.h"

#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "features/boosters/BoostersController.h"
#include "features/shop/ShopController.h"
#include "features/worlds/World.h"
#include "persistence/SaveableDecimal.h"
#include "ui/UIMainController.h"

namespace game_look {

std::string ShownWorld() {
  // The current world is asked for only when the list of worlds has an entry.
  return World::worlds().empty() ? std::string() : World::CurrentWorld()->world();
}

std::vector<int> PlaceContents(const std::string& world) {
  std::vector<int> contents;
  const GameFieldController* field = GameFieldController::GetInstance(world);
  if (!field) return contents;
  contents.reserve(field->Places.size());
  for (const auto& place : field->Places) {
    // A null place gets no entry, so the indices of the result count only the places that exist.
    if (!place) continue;
    if (const Item* item = place->GetItem())
      contents.push_back(item->Grade());
    else if (const BoxView* box = place->GetBox())
      contents.push_back(box->isDropNow() ? kLandingCrate : kCratePlace);
    else
      contents.push_back(kEmptyPlace);
  }
  return contents;
}

int TopGrade(const std::string& world) {
  const ItemsController* items = ItemsController::GetInstance(world);
  // Grades start at 0, so a table of 12 grades has the top grade 11. The 0 for a missing
  // controller makes MergePair find nothing.
  return items ? items->GradesCount() - 1 : 0;
}

std::optional<int> AffordableGrade(const std::string& world, bool highest) {
  const ShopController* shop = ShopController::GetInstance(world);
  const GameplayController* gameplay = GameplayController::GetInstance(world);
  if (!shop || !gameplay) return std::nullopt;
  const engine::Decimal coins = gameplay->coins().count();
  const int top = shop->MaxAvailableGrade();
  // Tries the grades 1 to top: with top 5 the order is 1, 2, 3, 4, 5, or 5 down to 1 with highest,
  // and the first affordable one is returned. A price equal to the coins is affordable; a top of 0
  // leaves nothing to try.
  for (int i = 0; i < top; ++i) {
    const int grade = highest ? top - i : i + 1;
    if (shop->GetCurrentPrice(grade) <= coins) return grade;
  }
  return std::nullopt;
}

bool IsCoinsBoosterOffered(const std::string& world) {
  const BoostersController* boosters = BoostersController::GetInstance(world);
  const Booster* booster = boosters ? boosters->GetBooster(BoosterType::CoinsPerSecond) : nullptr;
  if (!booster) return false;
  if (booster->IsReady()) return true;
  // A booster already running is still offered while it allows repeated purchases and has some
  // left.
  return booster->IsActive() && booster->IsCanBuyMultipleTimes() &&
         booster->BuyCounter() < booster->_maxBuyCount;
}

bool IsAutoplayReady(const std::string& world) {
  const BoostersController* boosters = BoostersController::GetInstance(world);
  return boosters && boosters->IsAutoplayReady();
}

bool IsWorldUnlocked(const std::string& world) {
  const UIMainController* main = UIMainController::TryInstance();
  return main && main->IsWorldUnlocked(world);
}

}  // namespace game_look
