/*
 * Pins down the lifetime rules of the handle that Listen returns: the listener is called for as
 * long as some handle holds the subscription, and not after it ends. A table runs the ways of
 * ending it through one parameterized test, and the single tests cover moves, copies, an event
 * that dies first, and endings during a raise or on another thread. Counters captured by reference
 * show whether a handler ran.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/Event.h"

using namespace engine;

namespace {

// A listener counting its calls; each case ends its subscription one way and raises again.
struct EndCase {
  // Becomes the suffix of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  std::function<void(std::optional<Subscription>& held, Event<>& event)> end;
};

class SubscriptionEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(SubscriptionEndTest, NoCallAfterTheSubscriptionEnds) {
  Event<> event;
  int calls = 0;
  // Held in an optional so that a case can destroy the handle itself as well as reset or move it.
  std::optional<Subscription> held = event.Listen([&] { ++calls; });
  event.Raise();
  ASSERT_EQ(calls, 1);

  GetParam().end(held, event);
  event.Raise();

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.empty());
}

const EndCase kEndCases[] = {
    {"Destroyed", [](auto& held, auto&) { held.reset(); }},
    {"Reset", [](auto& held, auto&) { held->Reset(); }},
    {"MovedOnto", [](auto& held, auto&) { *held = Subscription(); }},
    {"MoveAssignedFrom",
     [](auto& held, auto&) {
       // The taker dies at the end of the lambda and takes the subscription with it.
       Subscription taker;
       taker = std::move(*held);
     }},
    {"MovedIntoAnotherThatEnds", [](auto& held, auto&) { Subscription taker(std::move(*held)); }},
    {"ResetOnAnotherThread", [](auto& held, auto&) { std::thread([&] { held->Reset(); }).join(); }},
};

INSTANTIATE_TEST_SUITE_P(Ends, SubscriptionEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SubscriptionTest, MoveAssigningEndsTheOneItReplaces) {
  Event<> first, second;
  int firstCalls = 0, secondCalls = 0;
  Subscription held = first.Listen([&] { ++firstCalls; });
  held = second.Listen([&] { ++secondCalls; });
  first.Raise();
  second.Raise();
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
}

TEST(SubscriptionTest, MovedHandleKeepsTheSubscription) {
  Event<> event;
  int calls = 0;
  Subscription taker;
  {
    Subscription held = event.Listen([&] { ++calls; });
    // The emptied handle is destroyed at the brace below, which must not end what the taker now
    // holds.
    taker = std::move(held);
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(SubscriptionTest, OutlivesItsEvent) {
  Subscription held;
  {
    auto event = std::make_unique<Event<int>>();
    held = event->Listen([](int) {});
  }
  // The event is gone by now, so neither the reset nor the move and destruction that follow may
  // reach into it.
  held.Reset();
  Subscription alsoEnds = std::move(held);
}

TEST(SubscriptionTest, EndsDuringARaiseAndTheEndedHandlerIsSkipped) {
  Event<int> event;
  std::vector<int> seen;
  Subscription second;
  Subscription first = event.Listen([&](int v) {
    seen.push_back(v);
    // The second handler is still due in this raise. It would have added 10, so its absence shows
    // that the raise checks each handler again before calling it.
    second.Reset();
  });
  second = event.Listen([&](int v) { seen.push_back(v * 10); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(SubscriptionTest, EndsOnAnotherThreadWhileTheEventIsRaised) {
  Event<> event;
  std::atomic<int> calls{0};
  std::vector<Subscription> held;
  for (int i = 0; i < 64; ++i) held.push_back(event.Listen([&] { ++calls; }));
  // Ends the 64 subscriptions one after another while this thread keeps raising, so removals can
  // fall in the middle of a raise. The loop stops once the event reports itself empty.
  std::thread ender([&] { held.clear(); });
  while (!event.empty()) event.Raise();
  ender.join();
  const int before = calls;
  event.Raise();
  EXPECT_EQ(calls, before);
}

TEST(SubscriptionTest, AHandlerMayEndItsOwnSubscription) {
  Event<> event;
  int calls = 0;
  Subscription self;
  self = event.Listen([&] {
    ++calls;
    // Ends the subscription whose handler is running, so the handler and its captures must survive
    // until the call returns.
    self.Reset();
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

// Components are cloned by copying: the clone's handle must neither end nor share the original's.
TEST(SubscriptionTest, ACopyHoldsNothing) {
  Event<> event;
  int calls = 0;
  Subscription held = event.Listen([&] { ++calls; });
  { Subscription dropped(held); }
  event.Raise();
  EXPECT_EQ(calls, 1);

  // Taken while the original is live: if the copy shared the subscription, the raise after the
  // reset would still count.
  Subscription copy(held);
  held.Reset();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(SubscriptionTest, ACopiedEventDoesNotCarryTheSubscription) {
  Event<> event;
  int calls = 0;
  Subscription held = event.Listen([&] { ++calls; });
  // The listener captured this test's counter, so a copied event that kept it would count up on
  // copy.Raise().
  Event<> copy = event;
  held.Reset();
  copy.Raise();
  event.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(copy.empty());
}

}  // namespace
