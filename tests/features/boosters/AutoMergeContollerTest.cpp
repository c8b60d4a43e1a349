/*
 * Runs the auto-merge of World1 frame by frame and judges it by the items on the field: their
 * grades, whether one has left its place, and whether isAuoMergingItemsNow is set. While the
 * Autoplay booster is active, one item of an equal pair slides to the other and the two become one
 * item of the next grade. The tests set the booster's times against the fake clock, lay out items
 * and advance, some of them stopping or pausing a slide half way. The last ones activate the
 * booster through the component itself, directly or by way of a video.
 */
#include "features/boosters/AutoMergeContoller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "core/AdsShow.h"
#include "core/AudioController.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "core/ShownWorld.h"
#include "features/boosters/BoostersController.h"
#include "platform/engine/Time.h"
#include "support/BoosterStates.h"
#include "support/FakeAnswers.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

namespace {

// World1 shown, with an Autoplay booster and the auto-merge, and no timer crates; autoplay is
// not running yet.
class AutoMergeTest : public testing_support::WorldFixture {
 protected:
  // The shown world, the crate time, the booster and the auto-merge are in place before
  // StartWorld, so the world starts with them. SetReady comes last: a booster's first run begins
  // in a cooldown, and this puts the end of it one second into the past.
  AutoMergeTest() {
    ShownWorld::Set(&_shown);
    gameplay->timeForBox = 1e6f;
    boosters->_boosters.emplace_back(BoosterType::Autoplay, 1);
    autoMerge = engine.CreateGameObject("AutoMerge")->AddComponent<AutoMergeContoller>();
    autoMerge->clipEnableAutoplay = {"autoplay_on", 0.5f};
    StartWorld();
    SetReady();
  }
  ~AutoMergeTest() override {
    // ShownWorld was given a pointer to the member _shown, so it is cleared before that member is
    // destroyed.
    ShownWorld::Set(nullptr);
    AdsShow::Set(nullptr);
  }

  Booster& autoplay() const { return *boosters->GetBooster(BoosterType::Autoplay); }
  void RunFor(double seconds) const { testing_support::SetActiveFor(autoplay(), *clock, seconds); }
  void SetReady() const { testing_support::SetCoolingFor(autoplay(), *clock, -1); }
  // The grades on the field, in place order.
  std::vector<int> Grades() const {
    std::vector<int> grades;
    for (const auto& place : field->Places)
      if (const Item* item = place->GetItem()) grades.push_back(item->Grade());
    return grades;
  }
  // The item that left its place, or null.
  Item* Mover() const {
    // A sliding item still belongs to its place, so it is found through the places. At rest its
    // local x and y are zero; z is left out of the comparison.
    for (const auto& place : field->Places)
      if (Item* item = place->GetItem();
          item && item->transform().localPosition().xy() != engine::Vec2{})
        return item;
    return nullptr;
  }
  // Runs frames until a slide is half way; the mover.
  Item* SlideHalfWay() {
    // Waits at most 600 frames for a slide to begin, so a slide that does not start gives null
    // instead of an endless loop. The 0.3 s after it fall within the slide only if that is slow
    // enough, which is why the callers set speedMerging to 1 and place the items far apart.
    for (int i = 0; i < 600 && !Mover(); ++i) Frame();
    Advance(0.3f);
    return Mover();
  }

  testing_support::FixedShownWorld _shown{"World1"};
  AutoMergeContoller* autoMerge = nullptr;
};

TEST_F(AutoMergeTest, MergesUntilNoPairRemainsAndStopsWithItsBooster) {
  FillWith({0, 0, 1, 2, 3, 3});
  RunFor(30);
  Advance(10);
  // The pairs run 0+0 to 1, 1+1 to 2 and 2+2 to 3, which makes three items of grade 3; two of them
  // give a 4 and one is left. Merging the first two 3s earlier ends the same way. The places may
  // differ, hence the sorting.
  std::vector<int> left = Grades();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<int>{3, 4}));
  EXPECT_FALSE(autoMerge->isAuoMergingItemsNow);

  Advance(25);  // the booster ends
  // The new 3 forms a pair with the 3 left over, so the field stays at three items only because
  // the booster, active for 30 s, has ended after 35.
  field->SpawnItemAtPlace(field->GetRandomFreePlace()->transform(), 3);
  Advance(2);
  EXPECT_EQ(Grades().size(), 3u);
  EXPECT_EQ(Mover(), nullptr);
}

struct QuietCase {
  const char* name;
  std::vector<int> grades;
};
void PrintTo(const QuietCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoMergeQuietTest : public AutoMergeTest, public testing::WithParamInterface<QuietCase> {};

TEST_P(AutoMergeQuietTest, NeverStartsASlide) {
  // The items go to places 0, 1, 2 and so on, so Grades() can be compared with the parameter
  // without sorting.
  for (size_t i = 0; i < GetParam().grades.size(); ++i)
    PutItem(static_cast<int>(i), GetParam().grades[i]);
  RunFor(60);
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    // Checked after each frame, because a slide that began and ended between two checks would go
    // unnoticed.
    ASSERT_FALSE(autoMerge->isAuoMergingItemsNow) << "frame " << frame;
  }
  EXPECT_EQ(Grades(), GetParam().grades);
  EXPECT_EQ(Mover(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, AutoMergeQuietTest,
                         testing::Values(QuietCase{"OneItem", {0}},
                                         QuietCase{"OnlyTopGradePairs", {9, 9, 9}},
                                         QuietCase{"NoTwoOfAGrade", {0, 1, 2, 3}}),
                         testing_support::PrintedName());

struct DelayCase {
  float mergingDelay;
  bool slidingOnTheNextFrame;
};
void PrintTo(const DelayCase& c, std::ostream* os) {
  *os << "delay " << c.mergingDelay;
}

class AutoMergeDelayTest : public AutoMergeTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(AutoMergeDelayTest, TheNextPairIsSoughtOnceTheDelayIsOver) {
  autoMerge->mergingDelay = GetParam().mergingDelay;
  FillWith({0, 0, 5, 5});
  RunFor(60);
  // Stops on the frame of the first merge, when four items become three. Whichever pair went
  // first, the other one is still there to be found.
  for (int i = 0; i < 600 && Grades().size() == 4; ++i) Frame();
  ASSERT_EQ(Grades().size(), 3u);
  EXPECT_FALSE(autoMerge->isAuoMergingItemsNow);
  // With no delay the next slide begins on this very frame; a delay of 0.5 s is not over after one
  // frame.
  Frame();
  EXPECT_EQ(autoMerge->isAuoMergingItemsNow, GetParam().slidingOnTheNextFrame);
}

INSTANTIATE_TEST_SUITE_P(Delays, AutoMergeDelayTest,
                         testing::Values(DelayCase{0, true}, DelayCase{0.5f, false}),
                         testing_support::PrintedName());

enum class Interruption { BoosterEnds, PlayerTakesTarget, TargetGoesAway, PlayerTakesMover };

struct InterruptCase {
  const char* name;
  Interruption interruption;
  bool moverHeldByThePlayer;
};
void PrintTo(const InterruptCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoMergeInterruptTest : public AutoMergeTest,
                               public testing::WithParamInterface<InterruptCase> {
 protected:
  // Called in the middle of a slide. The booster is ended by moving its end time to now, and the
  // player's grip is imitated by calling OnBeginDrag on the item.
  void Interrupt(Item& mover, Item& target) const {
    switch (GetParam().interruption) {
      case Interruption::BoosterEnds:
        autoplay().SetTimeNext(clock->UtcNow());
        break;
      case Interruption::PlayerTakesTarget:
        target.OnBeginDrag();
        break;
      case Interruption::TargetGoesAway:
        target.Dispose();
        break;
      case Interruption::PlayerTakesMover:
        mover.OnBeginDrag();
        break;
    }
  }
};

// Two items far apart and a slow slide, stopped half way: nothing merges, nothing is lost or
// duplicated, and the mover goes back to its own place unless the player holds it.
TEST_P(AutoMergeInterruptTest, AStoppedSlideMergesNothingAndTheMoverGoesHome) {
  autoMerge->speedMerging = 1;
  Item* first = PutItem(0, 2);
  Item* second = PutItem(5, 2);
  RunFor(60);
  Item* mover = SlideHalfWay();
  ASSERT_NE(mover, nullptr);
  // Remembered before the interruption, to check afterwards that the mover still belongs to the
  // same place and the place still holds it.
  Place* home = mover->place();
  // Either item of the pair may be the one that slides, so the target is whichever the mover is
  // not.
  Interrupt(*mover, mover == first ? *second : *first);
  Advance(1);

  EXPECT_FALSE(autoMerge->isAuoMergingItemsNow);
  EXPECT_EQ(mover->Grade(), 2);
  EXPECT_EQ(mover->place(), home);
  EXPECT_EQ(home->GetItem(), mover);
  if (GetParam().moverHeldByThePlayer)
    EXPECT_TRUE(mover->isDragNow());
  else
    EXPECT_EQ(mover->transform().localPosition().xy(), engine::Vec2{});
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, AutoMergeInterruptTest,
    testing::Values(InterruptCase{"TheBoosterEnds", Interruption::BoosterEnds, false},
                    InterruptCase{"ThePlayerTakesTheTarget", Interruption::PlayerTakesTarget,
                                  false},
                    InterruptCase{"TheTargetGoesAway", Interruption::TargetGoesAway, false},
                    InterruptCase{"ThePlayerTakesTheMover", Interruption::PlayerTakesMover, true}),
    testing_support::PrintedName());

TEST_F(AutoMergeTest, ASlideWaitsWhileTheGameIsPaused) {
  autoMerge->speedMerging = 1;
  PutItem(0, 2);
  PutItem(5, 2);
  RunFor(60);
  Item* mover = SlideHalfWay();
  ASSERT_NE(mover, nullptr);
  const engine::Vec3 halfWay = mover->transform().position();
  // With the time scale at 0, two seconds of frames must leave the position exactly equal and the
  // slide still under way. Once the scale is 1 again the same slide goes on, and the two 2s become
  // a single 3.
  engine::Time::SetTimeScale(0);
  Advance(2);
  EXPECT_EQ(mover->transform().position(), halfWay);
  EXPECT_TRUE(autoMerge->isAuoMergingItemsNow);
  engine::Time::SetTimeScale(1);
  Advance(10);
  EXPECT_EQ(Grades(), std::vector<int>{3});
}

TEST_F(AutoMergeTest, StartAutoMergeActivatesTheBoosterAndPlaysItsSound) {
  autoMerge->StartAutoMerge();
  EXPECT_TRUE(autoplay().IsActive());
  // The whole history is searched, since other sounds may have been played before or after this
  // one.
  const auto& played = AudioController::instance()->history();
  EXPECT_NE(std::find(played.begin(), played.end(), "autoplay_on"), played.end());
}

struct VideoCase {
  bool grants;
  bool active;
};
void PrintTo(const VideoCase& c, std::ostream* os) {
  *os << (c.grants ? "video watched" : "video closed early");
}

class AutoMergeVideoTest : public AutoMergeTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(AutoMergeVideoTest, OnlyAWatchedVideoActivatesAutoplay) {
  testing_support::FakeAdsShow video;
  video.grants = GetParam().grants;
  AdsShow::Set(&video);
  autoMerge->Activate();
  EXPECT_EQ(autoplay().IsActive(), GetParam().active);
  // A video closed early costs nothing: the booster stays ready for another try.
  EXPECT_EQ(autoplay().IsReady(), !GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Videos, AutoMergeVideoTest,
                         testing::Values(VideoCase{true, true}, VideoCase{false, false}),
                         testing_support::PrintedName());

}  // namespace
