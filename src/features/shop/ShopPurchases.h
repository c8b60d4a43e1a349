#pragma once

#include <string>

#include "features/shop/ShopDataList.h"

// The purchase counts of one world's shop, kept for ever as an encrypted document under
// "ShopData_" + world. A stored document the shop cannot read is kept aside and the counts start
// at zero; records it cannot use are dropped, after the document was kept aside.
class ShopPurchases {
 public:
  static constexpr const char* kKeyPrefix = "ShopData_";

  explicit ShopPurchases(const std::string& world) : _key(kKeyPrefix + world) {}

  // Reads the stored document, checking its grades against a table of gradesCount grades.
  void Load(int gradesCount);
  // The count of the first record of the grade; 0 when there is none.
  int Count(int grade) const;
  // Counts one more purchase of the grade and stores the whole document.
  void Add(int grade);

  const std::string& key() const { return _key; }
  const ShopDataList& list() const { return _list; }

 private:
  std::string _key;
  ShopDataList _list;
};
