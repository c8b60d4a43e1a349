/*
 * Gives tests an engine whose manual clock starts at noon on 1 January 2026, and a temporary
 * folder.
 */
#include "support/TestEngine.h"

#include <cstdlib>

namespace testing_support {
namespace {

std::unique_ptr<engine::ManualClock> MakeClock(engine::ManualClock** out) {
  auto clock = std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 1, 1, 12));
  *out = clock.get();
  return clock;
}

}  // namespace

// clock is declared before engine, so the null is written first and the pointer from MakeClock
// then stays.
EngineTest::EngineTest() : clock(nullptr), engine(MakeClock(&clock)) {}

void EngineTest::Advance(float seconds, float dt) {
  // The margin keeps a tiny rounding shortfall in t from adding a frame; 0 seconds runs none.
  for (float t = 0; t < seconds - 1e-6f; t += dt) engine.Step(dt);
}

TempDir::TempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "merge-idle-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  _path = made ? made : pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

}  // namespace testing_support
