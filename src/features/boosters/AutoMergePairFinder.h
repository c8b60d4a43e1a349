#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Object.h"

class Item;

// Picks the two items autoplay merges next. From the start index on, wrapping, the first item
// with a partner is the one that moves; its partner is the first other item of its grade in list
// order. Items of the top grade never merge, and items the player holds or that are not resting
// on their place are left alone.
class AutoMergePairFinder {
 public:
  struct Pair {
    Item* from = nullptr;
    Item* to = nullptr;
  };

  // `grades` is the world's number of grades; `start` an index into `items`.
  std::optional<Pair> Find(const std::vector<engine::Ref<Item>>& items, int start, int grades);

  // Whether autoplay may move or merge into the item now.
  static bool IsFree(const Item* item);

 private:
  // The first free item of `grade` after `skip` is left out, or null.
  static Item* FirstOfGrade(const std::vector<engine::Ref<Item>>& items, int grade,
                            const Item* skip);
  // How many free items of each mergeable grade there are.
  void CountGrades(const std::vector<engine::Ref<Item>>& items, int grades);

  std::vector<int> _counts;
};
