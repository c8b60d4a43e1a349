/*
 * Turns a stored count into reached levels and pays for them one claim at a time. Increment or Set
 * changes the count, Level compares it with the requirements, and a claim is open while fewer
 * levels are claimed than reached. The reward is a base plus rewardAdd for each world point since
 * the last claim, so a claim also moves the base and the points offset. Init comes first, as it
 * loads these values and sets the owner.
 */
#include "features/achievements/Achievement.h"

#include <algorithm>
#include <climits>

#include "core/GameplayController.h"
#include "features/achievements/Achievements.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Log.h"

namespace {

constexpr std::string_view kRequirementsMark = "%requirements%";

}  // namespace

void Achievement::Init(const std::string& world, Achievements& owner) {
  _world = world;
  _owner = &owner;
  const auto load = [&](auto& value, const char* suffix) {
    value.Load(AchievementPrefs::Key(world, _type, suffix),
               AchievementPrefs::PlainName(world, _type, suffix));
  };
  load(_count, AchievementPrefs::kCount);
  load(_claimed, AchievementPrefs::kClaimed);
  load(_initial, AchievementPrefs::kInitial);
  load(_pointsOffset, AchievementPrefs::kPointsOffset);
}

int Achievement::Level() const {
  const int counted = CountedValue();
  int level = 0;
  // Tests all levels and keeps the last one met: with requirements 10, 20 and 30, a counted value
  // of 25 gives 2.
  for (size_t i = 0; i < _levels.size(); ++i)
    if (_levels[i].requirements <= counted) level = static_cast<int>(i) + 1;
  return level;
}

float Achievement::progress() const {
  const int requirement = GetCurrentLevelData().requirements;
  if (requirement <= 0) return 1;
  return static_cast<float>(CountedValue()) / static_cast<float>(requirement);
}

AchievementLevel Achievement::GetCurrentLevelData() const {
  if (_levels.empty()) return {};
  const size_t index = std::min(static_cast<size_t>(levelClaimed()), _levels.size() - 1);
  return _levels[index];
}

std::string Achievement::DescriptionOf(const AchievementLevel& level) {
  std::string text = level.description;
  const std::string requirement = std::to_string(level.requirements);
  // The search resumes behind the inserted number, so repeated marks are all replaced.
  for (size_t at = text.find(kRequirementsMark); at != std::string::npos;
       at = text.find(kRequirementsMark, at + requirement.size()))
    text.replace(at, kRequirementsMark.size(), requirement);
  return text;
}

bool Achievement::IsWaitClaim() const {
  return _type != AchievementType::discover_gems && _type != AchievementType::reach_level;
}

void Achievement::Increment(int add) {
  // Tested before adding, so one call can overshoot: with a requirement of 10, 9 plus 5 stores 14,
  // and a counting kind then ignores further calls until the claim.
  if (IsWaitClaim() && IsCanClaim()) return;
  const long long value = static_cast<long long>(count()) + add;
  SetCount(static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)));
}

void Achievement::Set(int value) {
  SetCount(std::max(value, 0));
}

int Achievement::PointsWorld() {
  const int points = _owner ? _owner->PointsCurrent() : 0;
  // An offset of 50 over 30 points is lowered to 30 and stored, giving 0 instead of a negative
  // bonus.
  if (points < pointsOffset()) {
    engine::Log::Info("### Ach offset pts corrected");
    _pointsOffset.Set(points);
  }
  return points - pointsOffset();
}

double Achievement::CountReward() {
  return Base() + rewardAdd * PointsWorld();
}

double Achievement::RewardInForce() const {
  const int points = _owner ? _owner->PointsCurrent() : 0;
  return Base() + rewardAdd * std::max(points - pointsOffset(), 0);
}

double Achievement::ClaimReward() {
  if (levelClaimed() >= Level()) return 0;
  GameplayController* gameplay = GameplayController::GetInstance(_world);
  if (!gameplay) {
    engine::Log::Warning("### Ach " + AchievementTypeName(_type) + ": " + _world +
                         " has no coins to pay into; nothing claimed");
    return 0;
  }
  // Taken before the writes below, since a new claimed level or offset would change it. A first
  // claim with rewardInitial 100, rewardAdd 2, growth 2.5 and 30 unpaid points pays 160 and stores
  // 400 as the next base.
  const double reward = CountReward();
  PlayerPrefsManager::SaveTogether([&] {
    _initial.Set(reward * rewardInitialLevelGrow);
    _pointsOffset.Set(pointsOffset() + PointsWorld());  // the world's current points
    SaveableDecimal& coins = gameplay->coins();
    coins.Add(engine::Decimal::FromDouble(reward));
    coins.Save();
    SetLevelClaimed(levelClaimed() + 1);
  });
  return reward;
}
