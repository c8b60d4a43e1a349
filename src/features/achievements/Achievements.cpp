/*
 * Feeds game events and points to the achievements of one world. Init loads the points and hands
 * each achievement this object, whose address it keeps, so the object must stay in place
 * afterwards.
 */
#include "features/achievements/Achievements.h"

#include <algorithm>
#include <climits>

#include "core/Item.h"

void Achievements::Init(const std::string& world) {
  _world = world;
  const std::string pointsKey = AchievementPrefs::PointsKey(world);
  _points.Load(pointsKey, pointsKey);
  for (Achievement& achievement : achievements) achievement.Init(world, *this);
}

void Achievements::IncrementAchievement(AchievementType type, int count, bool isSetDirectly) {
  // Raised before any count changes, even when no achievement has this type.
  onIncrement.Raise(type, count, isSetDirectly);
  for (Achievement& achievement : achievements) {
    if (achievement.type() != type) continue;
    const int level = achievement.Level();
    if (isSetDirectly)
      achievement.Set(count);
    else
      achievement.Increment(count);
    // Compares for any difference, so a directly set count that lowers the level is reported too.
    if (achievement.Level() != level) onAchievement.Raise(achievement);
  }
}

void Achievements::AddByItem(int grade) {
  // Summed in a wider type, so that a total above INT_MAX is capped instead of overflowing.
  const long long points =
      static_cast<long long>(PointsCurrent()) + Item::CalcPointsForGrade(grade);
  SetPointsCurrent(static_cast<int>(std::min<long long>(points, INT_MAX)));
}

Achievement* Achievements::Find(AchievementType type) {
  for (Achievement& achievement : achievements)
    if (achievement.type() == type) return &achievement;
  return nullptr;
}

const Achievement* Achievements::Find(AchievementType type) const {
  // Shares the search above, which changes nothing.
  return const_cast<Achievements*>(this)->Find(type);
}

bool Achievements::IsAnyClaimable() const {
  return std::any_of(achievements.begin(), achievements.end(),
                     [](const Achievement& a) { return a.IsCanClaim(); });
}
