#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How often one grade was bought in a world's shop.
struct ShopDataWrapper {
  int grade = 0;
  int buyCount = 0;

  bool operator==(const ShopDataWrapper&) const = default;
};

// A world's purchase counts: one record per grade ever bought, in order of first purchase.
struct ShopDataList {
  std::vector<ShopDataWrapper> data;

  // {"data":[{"grade":G,"buyCount":N},...]}, compact.
  std::string ToJson() const;
  // Nothing when the text is not such a document: not a JSON object, or `data` is not a list of
  // records with an integer grade and buyCount.
  static std::optional<ShopDataList> FromJson(std::string_view json);
  // Drops the records the shop cannot use: a grade outside 0 .. gradesCount - 1, a negative
  // count, a grade recorded earlier in the list (the first record of a grade is the one that
  // counts). Says what it dropped; empty when every record was kept.
  std::string Repair(int gradesCount);
};
