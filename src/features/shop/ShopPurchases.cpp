/*
 * Holds one world's purchase counts in memory and writes the whole list back on each addition.
 * Load has to come before Add, which would otherwise store a list of just the new purchase over
 * the earlier counts.
 */
#include "features/shop/ShopPurchases.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "persistence/EncryptedJsonPrefs.h"
#include "platform/engine/Log.h"

void ShopPurchases::Load(int gradesCount) {
  _list = {};
  std::optional<ShopDataList> stored;
  const auto status = EncryptedJsonPrefs::Read(_key, [&](std::string_view text) {
    stored = ShopDataList::FromJson(text);
    return stored.has_value();
  });
  // The list was emptied above, so without a usable document every count is 0.
  if (status != EncryptedJsonPrefs::Status::Read) return;
  _list = std::move(*stored);
  const std::string dropped = _list.Repair(gradesCount);
  if (dropped.empty()) return;
  // Load does not write the repaired list itself; the next Add stores it.
  EncryptedJsonPrefs::KeepAside(_key, "holds records the shop cannot use (" + dropped + ")");
  engine::Log::Warning("Shop: \"" + _key + "\" repaired, records dropped: " + dropped);
}

int ShopPurchases::Count(int grade) const {
  const auto found = std::ranges::find(_list.data, grade, &ShopDataWrapper::grade);
  return found == _list.data.end() ? 0 : found->buyCount;
}

void ShopPurchases::Add(int grade) {
  bool isCounted = false;
  for (ShopDataWrapper& record : _list.data)
    if (record.grade == grade) {
      // Stays at the largest int, since overflowing a signed integer is undefined.
      if (record.buyCount < std::numeric_limits<int>::max()) ++record.buyCount;
      isCounted = true;
    }
  if (!isCounted) _list.data.push_back({grade, 1});
  EncryptedJsonPrefs::Write(_key, _list.ToJson());
}
