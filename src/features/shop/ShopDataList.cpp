/*
 * Converts a shop's purchase counts to and from JSON and weeds out records that do not fit the
 * grade table. The two checks differ in strictness: FromJson rejects the whole document for one
 * malformed entry, while Repair drops single well-formed records with unusable values. FromJson
 * therefore accepts negative or repeated grades, and its caller has to run Repair before relying
 * on the list.
 */
#include "features/shop/ShopDataList.h"

#include <algorithm>
#include <utility>

#include "persistence/JsonFields.h"

namespace {

std::optional<ShopDataWrapper> RecordOf(const nlohmann::json& record) {
  if (!record.is_object()) return std::nullopt;
  const std::optional<int> grade = JsonField<int>(record, "grade");
  const std::optional<int> buyCount = JsonField<int>(record, "buyCount");
  if (!grade || !buyCount) return std::nullopt;
  return ShopDataWrapper{*grade, *buyCount};
}

// Why the record cannot be used, given the records kept before it; empty when it can.
std::string Fault(const ShopDataWrapper& record, int gradesCount,
                  const std::vector<ShopDataWrapper>& kept) {
  const std::string grade = "grade " + std::to_string(record.grade);
  // The first fault that applies is the one reported. In a table of 10 grades, 0 to 9 pass and 10
  // does not.
  if (record.grade < 0 || record.grade >= gradesCount) return grade + " is not in the table";
  if (record.buyCount < 0)
    return grade + " has the negative count " + std::to_string(record.buyCount);
  // Compares with kept records only, so one dropped for a negative count does not turn a later,
  // usable record of its grade into a repeat.
  const bool isRepeated = std::ranges::any_of(
      kept, [&](const ShopDataWrapper& earlier) { return earlier.grade == record.grade; });
  return isRepeated ? grade + " is recorded twice" : std::string();
}

}  // namespace

std::string ShopDataList::ToJson() const {
  // The ordered variant keeps insertion order; the plain json type would sort the keys and put
  // buyCount before grade.
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const ShopDataWrapper& record : data)
    records.push_back({{"grade", record.grade}, {"buyCount", record.buyCount}});
  return nlohmann::ordered_json{{"data", std::move(records)}}.dump();
}

std::optional<ShopDataList> ShopDataList::FromJson(std::string_view json) {
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  const auto found = object->find("data");
  if (found == object->end() || !found->is_array()) return std::nullopt;
  ShopDataList list;
  for (const auto& entry : *found) {
    std::optional<ShopDataWrapper> record = RecordOf(entry);
    if (!record) return std::nullopt;
    list.data.push_back(*record);
  }
  return list;
}

std::string ShopDataList::Repair(int gradesCount) {
  std::vector<ShopDataWrapper> kept;
  std::string dropped;
  for (const ShopDataWrapper& record : data) {
    // Given grade 3 with count 2, grade 3 with count 5 and grade 4 with count -1, only the first
    // stays, and the text reads "grade 3 is recorded twice, grade 4 has the negative count -1".
    const std::string fault = Fault(record, gradesCount, kept);
    if (fault.empty())
      kept.push_back(record);
    else
      dropped += (dropped.empty() ? "" : ", ") + fault;
  }
  data = std::move(kept);
  return dropped;
}
