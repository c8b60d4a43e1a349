/*
 * Checks when FirebaseInitializer runs its dependency check, how it retries and on which thread it
 * reports success. Each test builds the fixture's objects, listens to the events and then steps
 * frames, since the check and its retries follow frame time. The worker-thread event comes first,
 * and the main-thread event follows in a frame.
 */
#include "services/FirebaseInitializer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Log.h"
#include "services/RemoteConfigFixture.h"

namespace {

class FirebaseInitializerTest : public testing_support::RemoteConfigFixture {};

TEST_F(FirebaseInitializerTest, AFailingCheckIsRetriedEveryThreeSecondsUntilItPasses) {
  engine::LogCapture log;
  engine::RemoteConfigServiceSettings settings;
  settings.failingDependencyChecks = 2;
  Build(settings);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> onWorker{0};
  int onMain = 0;
  // A call on the wrong thread adds 100, so the final value of 1 proves both a single call and the
  // right thread.
  auto worker = initializer->onFirebaseInitializedFirebaseThread.Listen(
      [&] { onWorker += std::this_thread::get_id() != mainThread ? 1 : 100; });
  auto main = initializer->onFirebaseInitialized.Listen([&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_EQ(onWorker, 1);
    ++onMain;
  });
  constexpr float dt = 0.1f;
  // The check runs in the third frame, so two frames log nothing yet.
  Frames(2, dt);
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 0);
  Frames(1, dt);
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
  EXPECT_EQ(log.Count("Retry in 3 seconds..."), 1);
  // The wait is 3 seconds, or 30 frames of 0.1. After 25 the second check is not yet due; 10 more
  // carry it past.
  Frames(25, dt);
  EXPECT_EQ(log.Count("Retry in 3 seconds..."), 1);
  Frames(10, dt);
  EXPECT_EQ(log.Count("Retry in 3 seconds..."), 2);
  EXPECT_FALSE(initializer->isFirebaseInitialized());
  // Until the services are ready a read gives the caller's 7; at the end it gives the registered
  // default of 2.
  EXPECT_EQ(controller->GetValue<int>("rewarded_count_1", 7), 7);
  Frames(30, dt);
  EXPECT_TRUE(initializer->isFirebaseInitialized());
  EXPECT_EQ(initializer->dependencyStatus(), engine::DependencyStatus::Available);
  EXPECT_EQ(log.Count("Retry in 3 seconds..."), 2);
  EXPECT_EQ(onWorker, 1);
  EXPECT_EQ(onMain, 1);
  EXPECT_EQ(controller->GetValue<int>("rewarded_count_1", 7), 2);
}

TEST_F(FirebaseInitializerTest, TheMainThreadHearsOfTheServicesAtTheFrameAfterTheCheck) {
  Build({});
  int onMain = 0;
  auto main = initializer->onFirebaseInitialized.Listen([&] { ++onMain; });
  Frames(3);
  // The third frame completes the check, but the main-thread listeners are called only in the
  // fourth, and just once.
  EXPECT_TRUE(initializer->isFirebaseInitialized());
  EXPECT_EQ(onMain, 0);
  Frames(1);
  EXPECT_EQ(onMain, 1);
  Frames(5);
  EXPECT_EQ(onMain, 1);
}

}  // namespace
