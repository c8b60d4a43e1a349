#include "core/SavedGrade.h"

#include "core/ItemsController.h"
#include "persistence/JsonCursor.h"
#include "persistence/JsonFields.h"

namespace {

// The grade of a record as the game writes it, {"field":N}; nothing for a text written otherwise.
std::optional<int64_t> WrittenGrade(std::string_view json, std::string_view field) {
  JsonCursor cursor(json);
  if (!cursor.Skip("{")) return std::nullopt;
  const std::optional<int64_t> grade = cursor.IntegerField(field);
  return grade && cursor.Skip("}") && cursor.AtEnd() ? grade : std::nullopt;
}

// The grade of a record written in any other way; nothing when it is not a JSON object.
std::optional<int> AnyGrade(std::string_view json, std::string_view field) {
  const std::optional<nlohmann::json> saved = ParseJsonObject(json);
  if (!saved) return std::nullopt;
  return JsonFieldOr<int>(*saved, field, 0);
}

}  // namespace

std::optional<int> SavedGrade::Read(std::string_view json, std::string_view field,
                                    const std::string& world, std::string* error) {
  const std::optional<int64_t> written = WrittenGrade(json, field);
  const std::optional<int> read = written ? IntegerOr(*written, 0) : AnyGrade(json, field);
  if (!read) {
    *error = "the save text " + std::string(json) + " is not a JSON object";
    return std::nullopt;
  }
  const int grade = *read;
  const ItemsController* items = ItemsController::GetInstance(world);
  if (grade < 0 || (items && grade >= items->GradesCount())) {
    *error = "grade " + std::to_string(grade) + " is not a grade of " + world;
    return std::nullopt;
  }
  return grade;
}
