/*
 * Checks that actions and routines queued on the dispatcher from any thread run on the main thread
 * when the engine steps a frame. The fixture puts the dispatcher on an object and steps once so
 * that it has started; after that a test queues work, calls Frame() and looks at what ran.
 * Producer threads are joined before the frame, which makes the outcome the same on each run.
 */
#include "kit/TessalyMainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "support/TestEngine.h"

using AdNetworks::TessalyMainThreadDispatcher;

namespace {

class TessalyMainThreadDispatcherTest : public testing_support::EngineTest {
 protected:
  TessalyMainThreadDispatcherTest()
      : dispatcher(engine.CreateGameObject("AdNetworksManager")
                       ->AddComponent<TessalyMainThreadDispatcher>()) {
    Frame();  // started: it drains from now on
  }

  // Queues an action that notes `name` in `ran`.
  void Note(const std::string& name) {
    // `name` is captured by value because the action runs at a later frame, when the caller's
    // string may be gone.
    dispatcher->Enqueue([this, name] { ran.push_back(name); });
  }

  TessalyMainThreadDispatcher* dispatcher;
  std::vector<std::string> ran;
};

TEST_F(TessalyMainThreadDispatcherTest, WorkFromOtherThreadsRunsOnTheMainThreadAtTheNextFrame) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  constexpr int kProducers = 4, kEach = 50;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&] {
      for (int i = 0; i < kEach; ++i)
        dispatcher->Enqueue([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
  // With the producers finished, all 4 * 50 = 200 actions are in the queue before the one frame
  // that has to drain them. `ranOn` has no lock, as the actions are expected to run on this thread
  // alone.
  for (auto& t : producers) t.join();
  EXPECT_TRUE(ranOn.empty());
  Frame();
  ASSERT_EQ(ranOn.size(), static_cast<size_t>(kProducers * kEach));
  for (const auto& id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST_F(TessalyMainThreadDispatcherTest, ActionsRunInQueueOrderWithinOneDrain) {
  std::thread([&] {
    Note("A");
    Note("B");
    Note("C");
  }).join();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(TessalyMainThreadDispatcherTest, WorkQueuedDuringTheDrainRunsInTheSameFrameAfterTheRest) {
  dispatcher->Enqueue([&] {
    ran.push_back("first");
    // Queued while the drain is under way, behind "second", which was already waiting; the same
    // drain still reaches it.
    Note("queued by first");
  });
  Note("second");
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
}

TEST_F(TessalyMainThreadDispatcherTest, AFailingActionEndsTheDrainAndTheRestRunNextFrame) {
  engine::LogCapture log;
  Note("A");
  dispatcher->Enqueue([] { throw std::runtime_error("no ad"); });
  Note("C");
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"A"}));
  EXPECT_EQ(log.Count("no ad"), 1);
  Frame();
  // "C" kept its place in the queue. The failing action was not put back: it would have thrown
  // again ahead of "C".
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "C"}));
}

engine::Routine CountFrames(int* steps) {
  for (int i = 0; i < 3; ++i) {
    ++*steps;
    co_yield engine::NextFrame{};
  }
}

TEST_F(TessalyMainThreadDispatcherTest, AQueuedRoutineStartsAtTheDrainAndStepsOnLaterFrames) {
  int steps = 0;
  std::thread([&] { dispatcher->Enqueue(CountFrames(&steps)); }).join();
  EXPECT_EQ(steps, 0);
  Frame();
  // The drain itself runs the first step, and the two frames below bring the count to 3.
  EXPECT_EQ(steps, 1);
  Frame();
  Frame();
  EXPECT_EQ(steps, 3);
}

// Uses an engine of its own instead of the fixture, since it has to begin with no dispatcher at
// all.
TEST(TessalyMainThreadDispatcher, ExistsOnlyWhileTheRegisteredOneLives) {
  engine::Engine engine;
  engine::LogCapture log;
  EXPECT_FALSE(TessalyMainThreadDispatcher::Exists());
  EXPECT_EQ(TessalyMainThreadDispatcher::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("main-thread dispatcher object was not found"));
  engine::GameObject* holder = engine.CreateGameObject("AdNetworksManager");
  auto* first = holder->AddComponent<TessalyMainThreadDispatcher>();
  auto* second = engine.CreateGameObject("Other")->AddComponent<TessalyMainThreadDispatcher>();
  EXPECT_EQ(TessalyMainThreadDispatcher::Instance(), first);
  // The second component never took over from the first, so its end leaves the registration alone.
  // Step(0) lets the destruction happen without time passing.
  engine.Destroy(second);
  engine.Step(0);
  EXPECT_TRUE(TessalyMainThreadDispatcher::Exists());
  engine.Destroy(holder);
  engine.Step(0);
  EXPECT_FALSE(TessalyMainThreadDispatcher::Exists());
}

}  // namespace
