// A stand-in for a running game in the claim crash test: World1 claims level after level of an
// achievement that pays one coin a claim, a claim after each frame (so that whatever a claim
// leaves for the next frame waits the longest), until it is killed.

#include <numeric>
#include <vector>

#include "features/achievements/AchievementsTestWorld.h"
#include "platform/engine/Engine.h"
#include "support/CrashChild.h"

int main(int argc, char** argv) {
  std::int64_t base = 0;
  auto store = crash_child::OpenStore(argc, argv, &base);
  if (!store) return 1;
  engine::PrefsStore::SetCurrent(store.get());
  engine::Engine engine;
  std::vector<int> requirements(20000);
  std::iota(requirements.begin(), requirements.end(), 1);
  Achievement& achievement = achievements_testing::StartWorld(
                                 engine, {achievements_testing::Merges(requirements, 1, 0, 1)})
                                 ->_achievements.achievements.front();
  return crash_child::RunUntilKilled([&] {
    engine.Step(0.001f);
    achievement.Increment(1);
    achievement.ClaimReward();
  });
}
