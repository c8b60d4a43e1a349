/*
 * Chooses a pair in passes over the item list. CountGrades tallies the free items of each grade,
 * Find walks to the first free item whose grade has two or more, and FirstOfGrade supplies its
 * partner. All three judge items by IsFree, so the tally and the picks agree within a call.
 */
#include "features/boosters/AutoMergePairFinder.h"

#include <cmath>

#include "core/Item.h"
#include "platform/engine/Transform.h"

namespace {

// Off its place's centre: still gliding back after a drag or a swap.
constexpr float kRestTolerance = 1e-4f;

}  // namespace

bool AutoMergePairFinder::IsFree(const Item* item) {
  if (!item || item->gameObject()->isDestroyed() || !item->gameObject()->activeInHierarchy() ||
      item->isDragNow())
    return false;
  const engine::Vec3 local = item->transform().localPosition();
  return std::abs(local.x) <= kRestTolerance && std::abs(local.y) <= kRestTolerance;
}

std::optional<AutoMergePairFinder::Pair> AutoMergePairFinder::Find(
    const std::vector<engine::Ref<Item>>& items, int start, int grades) {
  const int count = static_cast<int>(items.size());
  if (count < 2 || start < 0) return std::nullopt;
  CountGrades(items, grades);
  for (int round = 0; round < count; ++round) {
    // With 5 items and start 3 the order is 3, 4, 0, 1, 2.
    Item* from = items[(start + round) % count].get();
    if (!IsFree(from)) continue;
    const int grade = from->Grade();
    if (grade < 0 || grade >= static_cast<int>(_counts.size()) || _counts[grade] < 2) continue;
    // The count includes from itself, so 2 or more means that another free item exists and the
    // partner is not null.
    return Pair{from, FirstOfGrade(items, grade, from)};
  }
  return std::nullopt;
}

void AutoMergePairFinder::CountGrades(const std::vector<engine::Ref<Item>>& items, int grades) {
  // One slot fewer than there are grades: with 10 grades, 0 to 8 are counted and the top grade 9
  // finds no slot.
  _counts.assign(grades > 1 ? grades - 1 : 0, 0);
  for (const auto& ref : items) {
    const Item* item = ref.get();
    if (!IsFree(item)) continue;
    const int grade = item->Grade();
    if (grade >= 0 && grade < static_cast<int>(_counts.size())) ++_counts[grade];
  }
}

Item* AutoMergePairFinder::FirstOfGrade(const std::vector<engine::Ref<Item>>& items, int grade,
                                        const Item* skip) {
  for (const auto& ref : items) {
    Item* item = ref.get();
    if (item != skip && IsFree(item) && item->Grade() == grade) return item;
  }
  return nullptr;
}
