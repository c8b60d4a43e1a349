#include "core/SavedGrade.h"

#include "core/ItemsController.h"
#include "persistence/JsonFields.h"

std::optional<int> SavedGrade::Read(std::string_view json, std::string_view field,
                                    const std::string& world, std::string* error) {
  const std::optional<nlohmann::json> saved = ParseJsonObject(json);
  if (!saved) {
    *error = "the save text " + std::string(json) + " is not a JSON object";
    return std::nullopt;
  }
  const int grade = JsonFieldOr<int>(*saved, field, 0);
  const ItemsController* items = ItemsController::GetInstance(world);
  if (grade < 0 || (items && grade >= items->GradesCount())) {
    *error = "grade " + std::to_string(grade) + " is not a grade of " + world;
    return std::nullopt;
  }
  return grade;
}
