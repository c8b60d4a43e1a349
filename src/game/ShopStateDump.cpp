/*
 * Builds one JSON entry per grade from the world's shop controller, taking only the number of
 * grades from its items controller.
 */
#include "game/ShopStateDump.h"

#include "core/ItemsController.h"
#include "features/shop/ShopController.h"
#include "persistence/Extensions.h"

nlohmann::ordered_json DumpShop(const std::string& world) {
  nlohmann::ordered_json shop = nlohmann::ordered_json::object();
  const ShopController* controller = ShopController::GetInstance(world);
  const ItemsController* items = ItemsController::GetInstance(world);
  if (!controller || !items) return shop;
  const int maxGrade = controller->MaxAvailableGrade();
  // The loop stops one short of the count, so a count of 10 gives "1" to "9". The highest
  // available grade itself is not locked.
  for (int grade = 1; grade < items->GradesCount(); ++grade)
    shop[std::to_string(grade)] = {
        {"price", Extensions::ToStringShorten(controller->GetCurrentPrice(grade))},
        {"locked", maxGrade < grade},
        {"buyCount", controller->GetBuyCount(grade)}};
  return shop;
}
