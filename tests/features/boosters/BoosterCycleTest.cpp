/*
 * Follows a booster through its cycle of cooldown, ready and active on a fake clock, and through a
 * restart on the same store. Make and MakeIn build a booster and bring it to a phase, Pass moves
 * the clock and has the booster check its state, and the tests then read the phase and the seconds
 * remaining. Where a test moves the clock directly, the booster is left unaware that time has
 * passed. The relaunch tests copy the booster and initialize the copy for the same world, so that
 * it takes up the stored end time and activation count, sound or damaged.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/RemoteValues.h"
#include "core/ShownWorld.h"
#include "features/boosters/Booster.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"
#include "support/ParamName.h"

namespace {

using engine::TimeSpan;

enum class Phase { Cooldown, Ready, Active };

const char* PhaseName(Phase phase) {
  // Indexed by the value of the enum, so the names must keep the order of Phase.
  const char* const names[] = {"cooldown", "ready", "active"};
  return names[static_cast<int>(phase)];
}

Phase PhaseOf(const Booster& booster) {
  if (booster.IsActive()) return Phase::Active;
  // Whatever is neither active nor ready counts as cooldown.
  return booster.IsReady() ? Phase::Ready : Phase::Cooldown;
}

// Boosters with the default durations (60 s active, 180 s cooldown). The cooldown flags are cached
// for the process, so every booster gets a world of its own.
class BoosterCycleTest : public persistence_testing::PrefsTest {
 protected:
  // Replaces the member and returns a reference to it, so a booster from an earlier call is gone
  // after the next one. The type is set here whatever the settings say, and the static counter
  // gives CycleWorld1, CycleWorld2 and so on across the tests of the process.
  Booster& Make(BoosterSettings settings = {}) {
    static int worlds = 0;
    settings._type = BoosterType::CoinsPerSecond;
    booster = Booster(settings);
    world = "CycleWorld" + std::to_string(++worlds);
    booster.Initialize(world);
    return booster;
  }
  // Gets to the phase the way a game does: a new booster is cooling down, becomes ready once its
  // cooldown has passed, and is then activated.
  Booster& MakeIn(Phase phase) {
    Make();
    if (phase == Phase::Cooldown) return booster;
    Pass(booster.TimeCooldown());
    if (phase == Phase::Active) booster.Activate();
    return booster;
  }
  void Pass(double seconds) {
    clock->Advance(TimeSpan::FromSeconds(seconds));
    booster.CheckState();
  }

  Booster booster;
  std::string world;
};

struct CycleCase {
  Phase from;
  double seconds;  // passed, then a state check
  bool isActivated;
  Phase to;
  // Counted to the end of the current timer, so a ready booster, whose timer has run out, shows
  // zero or less: -3600 after an hour of waiting.
  double secondsLeft;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
  *os << PhaseName(c.from) << " after " << c.seconds << " s" << (c.isActivated ? " activated" : "");
}

class BoosterCycleTableTest : public BoosterCycleTest,
                              public testing::WithParamInterface<CycleCase> {};

TEST_P(BoosterCycleTableTest, EachPhaseLeadsToTheNext) {
  const CycleCase& c = GetParam();
  MakeIn(c.from);
  ASSERT_EQ(PhaseOf(booster), c.from);
  Pass(c.seconds);
  // The activation follows the state check, so a booster that ran out during the wait is already
  // cooling down when it is activated.
  if (c.isActivated) booster.Activate();
  EXPECT_EQ(PhaseOf(booster), c.to);
  EXPECT_DOUBLE_EQ(booster.SecondsRemaining(), c.secondsLeft);
}

// A phase ends exactly at its last second: 180 s of cooldown give ready, 60 s of activity give
// cooldown. Activating during a cooldown or an active period leaves the timer as it was. The
// cooldown starts at the check that notices the end, so even 600 s after activation it has its
// full 180 s.
INSTANTIATE_TEST_SUITE_P(Cycle, BoosterCycleTableTest,
                         testing::Values(CycleCase{Phase::Cooldown, 0, false, Phase::Cooldown, 180},
                                         CycleCase{Phase::Cooldown, 179, false, Phase::Cooldown, 1},
                                         CycleCase{Phase::Cooldown, 180, false, Phase::Ready, 0},
                                         CycleCase{Phase::Cooldown, 60, true, Phase::Cooldown, 120},
                                         CycleCase{Phase::Ready, 3600, false, Phase::Ready, -3600},
                                         CycleCase{Phase::Ready, 10, true, Phase::Active, 60},
                                         CycleCase{Phase::Active, 30, false, Phase::Active, 30},
                                         CycleCase{Phase::Active, 30, true, Phase::Active, 30},
                                         CycleCase{Phase::Active, 60, false, Phase::Cooldown, 180},
                                         CycleCase{Phase::Active, 600, true, Phase::Cooldown, 180}),
                         testing_support::PrintedName());

TEST_F(BoosterCycleTest, TheFirstRunStartsInAFullCooldown) {
  Make();
  EXPECT_TRUE(booster.isCooldown());
  EXPECT_DOUBLE_EQ(booster.SecondsRemaining(), 180);
  EXPECT_FLOAT_EQ(booster.Progress(), 0);
  // No state check is needed here: the progress is worked out from the clock when it is read, 90
  // of 180 s being 0.5.
  clock->Advance(TimeSpan::FromSeconds(90));
  EXPECT_FLOAT_EQ(booster.Progress(), 0.5f);
  EXPECT_DOUBLE_EQ(booster.TimeSeconds(), 90);
}

TEST_F(BoosterCycleTest, SecondsRemainingRoundsHalvesToEven) {
  Make();
  for (const auto& [left, rounded] : {std::pair{2.5, 2.0}, {3.5, 4.0}, {2.4, 2.0}, {-0.5, 0.0}}) {
    // Sets the end time directly, which gives fractions of a second. 2.5 goes down to 2 and 3.5 up
    // to 4, both to the even neighbour.
    booster.SetTimeNext(clock->UtcNow() + TimeSpan::FromSeconds(left));
    EXPECT_DOUBLE_EQ(booster.SecondsRemaining(), rounded) << left;
  }
}

TEST_F(BoosterCycleTest, AnExtensionAddsTheActiveTimeUpToTheCap) {
  struct Row {
    int timeMaxSeconds;
    double elapsed;  // of the first period, before the second activation
    double left;
  };
  // The second activation adds 60 s to what is left: after 20 s that is 40 + 60 = 100, after 50 s
  // it is 10 + 60 = 70, both below the cap of 150. With no time elapsed, 120 is cut to 100. A
  // maximum of 0 makes the active time itself the cap, so 100 becomes 60.
  for (const Row& row : {Row{0, 20, 60}, Row{150, 20, 100}, Row{150, 50, 70}, Row{100, 0, 100}}) {
    BoosterSettings settings;
    settings._isCanBuyMultipleTimes = true;
    settings.timeMaxSeconds = row.timeMaxSeconds;
    Make(settings);
    Pass(180);
    booster.Activate();
    Pass(row.elapsed);
    booster.Activate();
    EXPECT_DOUBLE_EQ(booster.SecondsRemaining(), row.left)
        << row.timeMaxSeconds << " " << row.elapsed;
    EXPECT_EQ(booster.BuyCounter(), 2);
  }
}

TEST_F(BoosterCycleTest, TheActivationCountIsCappedAndEndsWithTheActivePeriod) {
  BoosterSettings settings;
  settings._maxBuyCount = 3;
  Make(settings);
  Pass(180);
  for (int i = 0; i < 5; ++i) booster.Activate();
  EXPECT_EQ(booster.BuyCounter(), 3);
  EXPECT_DOUBLE_EQ(booster.SecondsRemaining(), 60);  // not extendable: the timer is left alone
  Pass(59);
  EXPECT_EQ(booster.BuyCounter(), 3);
  // This completes the 60 s, and the count goes back to 0 together with the change to cooldown.
  Pass(1);
  EXPECT_EQ(booster.BuyCounter(), 0);
  EXPECT_EQ(PhaseOf(booster), Phase::Cooldown);
}

TEST_F(BoosterCycleTest, OnlyTheBoostersOfTheShownWorldCheckTheirState) {
  struct Shown : ShownWorld {
    std::string name;
    std::string Name() const override { return name; }
  } shown;
  ShownWorld::Set(&shown);
  Booster::timerOffset = 0;
  MakeIn(Phase::Active);
  int changes = 0;
  // Listens after MakeIn, so the changes on the way to the active phase are not counted.
  engine::Subscription changed = booster.OnStateChanged.Listen([&] { ++changes; });
  // Moves the clock without Pass, whose CheckState would bypass what is tested here: whether Step
  // checks the state.
  clock->Advance(TimeSpan::FromSeconds(61));
  for (int i = 0; i < 10; ++i) booster.Step(0.1f);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(booster.isCooldown());
  shown.name = world;
  booster.Step(0.1f);
  // A second step after the name matches shows that the change is reported once and not again.
  booster.Step(0.1f);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(booster.isCooldown());
  ShownWorld::Set(nullptr);
}

TEST_F(BoosterCycleTest, TheDurationsComeFromTheRemoteValuesOnceWhenKeysAreSet) {
  struct Remote : RemoteValues {
    float active = 300;
    float GetFloat(const std::string& key, float fallback) const override {
      // One key gives a usable duration, the other a negative one, which must be refused in favour
      // of the default 180 s and logged.
      return key == "active_key" ? active : key == "bad_key" ? -1 : fallback;
    }
  } remote;
  RemoteValues::Set(&remote);
  BoosterSettings settings;
  settings.timeActiveRemoteKey = "active_key";
  settings.timeCooldownRemoteKey = "bad_key";
  Make(settings);
  EXPECT_FLOAT_EQ(booster.TimeActive(), 300);
  // The value was kept at the first read, so a later change to 10 has no effect. With no maximum
  // set, TimeMax follows the active time.
  remote.active = 10;
  EXPECT_FLOAT_EQ(booster.TimeActive(), 300);
  EXPECT_FLOAT_EQ(booster.TimeMax(), 300);
  EXPECT_FLOAT_EQ(booster.TimeCooldown(), 180);
  EXPECT_TRUE(log.Contains("\"bad_key\" is no duration"));
  // The remote values are a local of this test, so the pointer to them is cleared before it goes
  // out of scope.
  RemoteValues::Set(nullptr);
}

TEST_F(BoosterCycleTest, ADurationReadBeforeTheRemoteValuesArriveIsNotKept) {
  struct Remote : RemoteValues {
    bool fetched = false;
    float GetFloat(const std::string&, float fallback) const override {
      return fetched ? 300 : fallback;
    }
    bool IsFetched() const override { return fetched; }
  } remote;
  RemoteValues::Set(&remote);
  BoosterSettings settings;
  settings.timeActiveRemoteKey = "active_key";
  Make(settings);
  // Before the fetch the default of 60 s is answered but not kept; otherwise the 300 s that arrive
  // later would not be seen.
  EXPECT_FLOAT_EQ(booster.TimeActive(), 60);
  remote.fetched = true;
  EXPECT_FLOAT_EQ(booster.TimeActive(), 300);
  RemoteValues::Set(nullptr);
}

// What a booster finds when the game starts again on the same store.
class BoosterRelaunchTest : public BoosterCycleTest {
 protected:
  Booster Relaunch() {
    // The copy brings the settings along, and Initialize with the same world then reads what the
    // first booster stored, which itself stays as it was.
    Booster next(booster);
    next.Initialize(world);
    return next;
  }
  // The key under which the store itself holds the end time, needed to damage the entry or look at
  // it past PlayerPrefsManager.
  std::string StoredTimeKey() const {
    return PlayerPrefsManager::StoredKey(PlayerPrefsManager::DateTimeKey(booster.key() + "_time"));
  }
};

TEST_F(BoosterRelaunchTest, AnActivePeriodStillAheadContinues) {
  MakeIn(Phase::Active);
  clock->Advance(TimeSpan::FromSeconds(20));
  const Booster next = Relaunch();
  EXPECT_TRUE(next.IsActive());
  // The 20 s spent closed count as well: 60 - 20 = 40.
  EXPECT_DOUBLE_EQ(next.SecondsRemaining(), 40);
}

TEST_F(BoosterRelaunchTest, ABoosterThatRanOutWhileClosedStartsAFreshCooldown) {
  MakeIn(Phase::Active);
  clock->Advance(TimeSpan::FromHours(1));
  const Booster next = Relaunch();
  EXPECT_EQ(PhaseOf(next), Phase::Cooldown);
  EXPECT_DOUBLE_EQ(next.SecondsRemaining(), 180);
  // The period ended 60 s into the hour, 3540 s before the relaunch. ActiveUntil keeps that real
  // end, although the cooldown starts at the relaunch.
  EXPECT_EQ(next.ActiveUntil(), clock->UtcNow() - TimeSpan::FromSeconds(3540));
}

TEST_F(BoosterRelaunchTest, AnEndFarAheadIsBoundedToThePhaseItIsIn) {
  struct Row {
    Phase phase;
    double bound;
  };
  for (const Row& row : {Row{Phase::Active, 60}, Row{Phase::Cooldown, 180}}) {
    MakeIn(row.phase);
    // A year ahead is more than either phase can last, so the relaunch cuts it to the full length
    // of the phase, 60 or 180 s. The phase itself is kept, and the stored ticks move to a key of
    // their own.
    const engine::DateTime farAhead = clock->UtcNow() + TimeSpan::FromHours(24 * 365);
    booster.SetTimeNext(farAhead);
    const Booster next = Relaunch();
    EXPECT_EQ(PhaseOf(next), row.phase);
    EXPECT_DOUBLE_EQ(next.SecondsRemaining(), row.bound);
    EXPECT_TRUE(log.Contains("the clock was set back?"));
    const auto kept = store->GetValue(StoredTimeKey() + "_unreadable");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, engine::PrefsValue(std::to_string(farAhead.Ticks())));
  }
}

TEST_F(BoosterRelaunchTest, AnUnreadableEndStartsAFreshCooldownAndIsKeptAside) {
  MakeIn(Phase::Active);
  store->SetString(StoredTimeKey(), "not a time");
  const Booster next = Relaunch();
  EXPECT_EQ(PhaseOf(next), Phase::Cooldown);
  EXPECT_DOUBLE_EQ(next.SecondsRemaining(), 180);
  EXPECT_TRUE(log.Contains("its stored end time cannot be read; a fresh cooldown starts"));
  EXPECT_EQ(store->GetValue(StoredTimeKey() + "_unreadable"),
            engine::PrefsValue(std::string("not a time")));
  // No end of the active period is known, which MinValue stands for.
  EXPECT_EQ(next.ActiveUntil(), engine::DateTime::MinValue());
}

TEST_F(BoosterRelaunchTest, AnActivationCountBeyondTheCapStartsFromZero) {
  MakeIn(Phase::Active);
  const std::string countKey = booster.key() + "_count";
  // 40 lies above the cap on activations. It is dropped to 0 rather than cut to the cap, and the
  // old number is kept aside.
  PlayerPrefsManager::SetInt(countKey, 40);
  const Booster next = Relaunch();
  EXPECT_EQ(next.BuyCounter(), 0);
  EXPECT_EQ(store->GetValue(PlayerPrefsManager::StoredKey(countKey) + "_unreadable"),
            engine::PrefsValue(40));
}

}  // namespace
