/*
 * Checks the delayed actions and routines of Coroutines by moving the engine's clock forward and
 * counting what has run. Frame() steps once and Advance() lets a span of time pass, so each test
 * pins down the frame or the second at which something happens. The last test looks at
 * BehaviourEvents, whose start event reaches those who subscribed before it was raised.
 */
#include "kit/Coroutines.h"

#include <gtest/gtest.h>

#include "kit/BehaviourEvents.h"
#include "kit/HelperMono.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class CoroutinesTest : public testing_support::EngineTest {};

TEST_F(CoroutinesTest, ActionDelayedWithoutDelayRunsOnceOnTheNextFrame) {
  int runs = 0;
  Coroutines::ActionDelayed([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  Frame();
  EXPECT_EQ(runs, 1);
  Advance(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(CoroutinesTest, DelayCountsScaledTimeAndStandsStillAtTimeScaleZero) {
  int runs = 0;
  Time::SetTimeScale(0);
  Coroutines::ActionDelayed([&] { ++runs; }, 2);
  Advance(10);
  EXPECT_EQ(runs, 0);
  Time::SetTimeScale(1);
  Advance(1.9f);
  EXPECT_EQ(runs, 0);
  // 1.9 and 0.2 make 2.1 seconds, just past the delay of 2; the 10 seconds spent at time scale
  // zero added nothing.
  Advance(0.2f);
  EXPECT_EQ(runs, 1);
}

TEST_F(CoroutinesTest, NegativeDelayIsAWaitThatIsAlreadyOver) {
  int runs = 0;
  Coroutines::ActionDelayed([&] { ++runs; }, -1);
  EXPECT_EQ(runs, 0);
  Frame();
  EXPECT_EQ(runs, 1);
}

TEST_F(CoroutinesTest, FirstCallCreatesTheHostAndLaterCallsReuseIt) {
  EXPECT_FALSE(HelperMono::HasInstance());
  Coroutines::ActionDelayed([] {});
  GameObject* host = Coroutines::Helper();
  ASSERT_NE(host, nullptr);
  Coroutines::ActionDelayed([] {});
  EXPECT_EQ(Coroutines::Helper(), host);
  EXPECT_EQ(engine.FindObjectsOfTypeAll<HelperMono>().size(), 1u);
}

// Counts before it yields, so `*count` is the number of steps begun. The routine ends on the
// resume after its last yield: with 2 frames, on the third step, which counts nothing.
Routine CountFrames(int* count, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++*count;
    co_yield NextFrame{};
  }
}

TEST_F(CoroutinesTest, ExtendedRoutineRefusesDoubleStartAndStop) {
  LogCapture log;
  int count = 0;
  // With `true` the constructor starts the routine, so its first step has run before the next
  // line.
  Coroutines::CoroutineExtended routine(CountFrames(&count, 3), true);
  EXPECT_TRUE(routine.isRunning());
  routine.Start();
  EXPECT_TRUE(log.Contains("Coroutine is running now! Can't start!"));
  EXPECT_EQ(count, 1);  // the first step ran once, inside the first Start
  Frame();
  EXPECT_EQ(count, 2);
  routine.Stop();
  EXPECT_TRUE(log.Contains("Coroutine stopped!"));
  EXPECT_FALSE(routine.isRunning());
  Advance(1);
  EXPECT_EQ(count, 2);
  routine.Stop();
  EXPECT_TRUE(log.Contains("Coroutine is not running! Can't stop!"));
}

TEST_F(CoroutinesTest, ExtendedRoutineBecomesIdleWhenTheWrappedRoutineEnds) {
  int count = 0;
  Coroutines::CoroutineExtended routine(CountFrames(&count, 2), true);
  Advance(0.1f);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(routine.isRunning());
}

Routine Outer(std::vector<std::string>* log) {
  log->push_back("outer start");
  co_yield CountFrames(new int(0), 0);  // an empty nested routine continues at once
  co_yield WaitForSecondsRealtime{0.5f};
  log->push_back("outer end");
}

TEST_F(CoroutinesTest, RealtimeWaitIgnoresTheTimeScale) {
  std::vector<std::string> log;
  Time::SetTimeScale(0);
  // StartCoroutine runs the routine up to its first real wait, which is why "outer start" is there
  // without a frame.
  Coroutines::StartCoroutine(Outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start"}));
  Advance(0.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "outer end"}));
}

TEST_F(CoroutinesTest, StartEventSubscribersAddedAfterStartAreNeverCalled) {
  int early = 0, late = 0;
  auto t1 = BehaviourEvents::OnStartEvent.Subscribe([&] { ++early; });
  BehaviourEvents::instance();
  Frame();
  auto t2 = BehaviourEvents::OnStartEvent.Subscribe([&] { ++late; });
  Advance(0.5f);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  // The event is reached without an instance and the callbacks refer to locals of this test, so
  // they are removed before the test returns.
  BehaviourEvents::OnStartEvent.Unsubscribe(t1);
  BehaviourEvents::OnStartEvent.Unsubscribe(t2);
}

}  // namespace
