/*
 * Runs an ad unit's life cycle on a probe whose status is set by hand and whose hooks only count
 * calls. Two tables fix what a show request and a load request do in each starting status. The
 * other tests cover the stored show counter, the debug switch, and the forced wait, which shows
 * the ad once it loads or gives up after a limit in game time.
 */
#include "ads/AdUnit.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/engine/Time.h"

using AdNetworks::AdUnit;
using AdNetworks::LoadStatus;

namespace {

// A unit that notes what the life cycle asks of it instead of talking to an SDK.
class ProbeUnit : public AdUnit {
 public:
  // The identifier must not be empty or the unit would refuse to initialise. With these values the
  // show counter is stored under "c_probe_p1_show".
  ProbeUnit() {
    identifier = "probe";
    _name = "p1";
    _unitName = "probe";
  }
  // Opens the protected setter to the tests, so any status can be entered directly.
  void Put(LoadStatus status) { SetLoadStatus(status); }
  int shows = 0;
  int notShowed = 0;

 protected:
  // Only counts and leaves the status alone, so the change to showing seen in the tests comes from
  // the base class.
  void _ShowAds() override { ++shows; }
  void _AdsNotShowedHandler() override { ++notShowed; }
};

class AdUnitTest : public ads_testing::AdsFixture {
 protected:
  AdUnitTest() {
    AddManager({}, false);
    Frames(1);
    unit = std::make_shared<ProbeUnit>();
    // This leaves the unit in the loading status, which the tests below take as their starting
    // point.
    unit->Initialize(true, manager);
  }
  std::shared_ptr<ProbeUnit> unit;
};

// ShowNow runs the show hook within the call, NotShowed runs the failure hook, and Waits runs
// neither but leaves the unit marked as waiting.
enum class Outcome { ShowNow, NotShowed, Waits };

struct ShowCase {
  LoadStatus status;
  bool forced;
  bool online;
  Outcome outcome;
  LoadStatus after;
};

class AdUnitShowTable : public AdUnitTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(AdUnitShowTable, ShowInEachStatus) {
  const ShowCase& c = GetParam();
  // The answer is captured by value because the stored function outlives this statement. It has to
  // be in place before Show asks for it.
  AdNetworks::AdNetworksHelper::SetReachability([online = c.online] { return online; });
  unit->Put(c.status);
  unit->Show(c.forced);
  // All three outcomes are checked in every row, so a request that both waited and reported
  // failure would not pass.
  EXPECT_EQ(unit->shows, c.outcome == Outcome::ShowNow ? 1 : 0);
  EXPECT_EQ(unit->notShowed, c.outcome == Outcome::NotShowed ? 1 : 0);
  EXPECT_EQ(unit->isWaitForShowing(), c.outcome == Outcome::Waits);
  EXPECT_EQ(unit->loadStatus(), c.after);
}

constexpr bool kOn = true, kOff = false;
// Forcing matters only when no ad is loaded: a forced request on an empty unit waits when online
// and fails when offline, yet the load begins either way. A loaded unit shows even when offline. A
// failed unit stays failed, so Show does not restart its load.
INSTANTIATE_TEST_SUITE_P(
    StatusByRequest, AdUnitShowTable,
    testing::Values(
        ShowCase{LoadStatus::none, kOff, kOn, Outcome::NotShowed, LoadStatus::loading},
        ShowCase{LoadStatus::none, kOn, kOn, Outcome::Waits, LoadStatus::loading},
        ShowCase{LoadStatus::none, kOn, kOff, Outcome::NotShowed, LoadStatus::loading},
        ShowCase{LoadStatus::loading, kOff, kOn, Outcome::NotShowed, LoadStatus::loading},
        ShowCase{LoadStatus::loading, kOn, kOn, Outcome::Waits, LoadStatus::loading},
        ShowCase{LoadStatus::loading, kOn, kOff, Outcome::NotShowed, LoadStatus::loading},
        ShowCase{LoadStatus::loaded, kOff, kOn, Outcome::ShowNow, LoadStatus::showing},
        ShowCase{LoadStatus::loaded, kOn, kOff, Outcome::ShowNow, LoadStatus::showing},
        ShowCase{LoadStatus::showing, kOff, kOn, Outcome::NotShowed, LoadStatus::showing},
        ShowCase{LoadStatus::showing, kOn, kOn, Outcome::Waits, LoadStatus::showing},
        ShowCase{LoadStatus::failed, kOff, kOn, Outcome::NotShowed, LoadStatus::failed},
        ShowCase{LoadStatus::failed, kOn, kOn, Outcome::Waits, LoadStatus::failed}));

struct LoadCase {
  LoadStatus status;
  LoadStatus after;
};

class AdUnitLoadTable : public AdUnitTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(AdUnitLoadTable, LoadInEachStatus) {
  unit->Put(GetParam().status);
  unit->Load();
  EXPECT_EQ(unit->loadStatus(), GetParam().after);
}

// Load starts a request from none, showing and failed. It leaves loading and loaded alone, so a
// running request is not doubled and a ready ad is not thrown away.
INSTANTIATE_TEST_SUITE_P(StatusByLoad, AdUnitLoadTable,
                         testing::Values(LoadCase{LoadStatus::none, LoadStatus::loading},
                                         LoadCase{LoadStatus::loading, LoadStatus::loading},
                                         LoadCase{LoadStatus::loaded, LoadStatus::loaded},
                                         LoadCase{LoadStatus::showing, LoadStatus::loading},
                                         LoadCase{LoadStatus::failed, LoadStatus::loading}));

TEST_F(AdUnitTest, SameStatusRaisesNothingAndShowingCountsOncePerEntry) {
  int raised = 0;
  auto listening = unit->onStatusChanged.Listen([&](LoadStatus) { ++raised; });
  unit->Put(LoadStatus::loading);
  EXPECT_EQ(raised, 0);
  // Each round changes the status twice, to showing and to loaded, and the repeated showing is
  // ignored. Two rounds therefore raise four events and count two shows.
  for (int i = 0; i < 2; ++i) {
    unit->Put(LoadStatus::showing);
    unit->Put(LoadStatus::showing);
    unit->Put(LoadStatus::loaded);
  }
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(unit->counterShow(), 2);
  EXPECT_EQ(store->GetInt("c_probe_p1_show", 0), 2);
  EXPECT_TRUE(log.Contains("show++  2"));
}

TEST_F(AdUnitTest, UnreadableTotalIsKeptAsideBeforeItIsReplaced) {
  // Text where a number is expected: the old value is copied to the "_unreadable" key and counting
  // restarts, so this show is stored as 1.
  store->SetString("c_probe_p1_show", "many");
  unit->Put(LoadStatus::showing);
  EXPECT_EQ(store->GetString("c_probe_p1_show_unreadable", ""), "many");
  EXPECT_EQ(store->GetInt("c_probe_p1_show", 0), 1);
}

TEST_F(AdUnitTest, DebugSwitchMakesALoadedUnitReadAsLoading) {
  unit->Put(LoadStatus::loaded);
  // The switch changes what is reported, so an unforced Show then fails as it does for a unit
  // still loading.
  unit->isNotReadyDebug = true;
  EXPECT_EQ(unit->loadStatus(), LoadStatus::loading);
  EXPECT_FALSE(unit->IsLoaded());
  unit->Show(false);
  EXPECT_EQ(unit->notShowed, 1);
}

TEST_F(AdUnitTest, ForcedShowWaitsForTheLoadAndShowsOnceLoaded) {
  unit->Show(true);
  // 356 frames of 0.25 s make 89 s, just inside the 90 s limit.
  Seconds(89, 0.25f);
  EXPECT_TRUE(unit->isWaitForShowing());
  // A second forced request during the wait is only logged. It must not cause a second show later.
  unit->Show(true);
  EXPECT_TRUE(log.Contains("Show skip, cuz unit already waiting for showing!"));
  unit->Put(LoadStatus::loaded);
  Frames(1);
  EXPECT_EQ(unit->shows, 1);
  EXPECT_FALSE(unit->isWaitForShowing());
  EXPECT_EQ(unit->loadStatus(), LoadStatus::showing);
}

TEST_F(AdUnitTest, ForcedWaitGivesUpAfterNinetySecondsOfGameTime) {
  unit->Show(true);
  // 303 frames of 0.3 s make 90.9 s, just past the limit.
  Seconds(91, 0.3f);
  EXPECT_TRUE(log.Contains("Wait FAIL ("));
  EXPECT_FALSE(unit->isWaitForShowing());
  // An ad arriving after the wait has ended is not shown. Giving up does not run the failure hook
  // either.
  unit->Put(LoadStatus::loaded);
  Frames(2);
  EXPECT_EQ(unit->shows, 0);
  EXPECT_EQ(unit->notShowed, 0);
}

TEST_F(AdUnitTest, ForcedWaitStandsStillAtTimeScaleZero) {
  unit->Show(true);
  // Real frames keep passing, but game time stands still, so 200 s use up none of the 90.
  engine::Time::SetTimeScale(0);
  Seconds(200, 0.25f);
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(unit->isWaitForShowing());
  EXPECT_FALSE(log.Contains("Wait FAIL ("));
}

TEST_F(AdUnitTest, UnitWithoutIdentifierNeverInitialises) {
  auto bare = std::make_shared<ProbeUnit>();
  // Cleared before Initialize, which then leaves the status at none and starts no load.
  bare->identifier.clear();
  bare->Initialize(true, manager);
  EXPECT_FALSE(bare->isInitialized());
  EXPECT_EQ(bare->loadStatus(), LoadStatus::none);
  EXPECT_TRUE(log.Contains("[NOT-INTIED] "));
}

}  // namespace
