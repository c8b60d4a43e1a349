/*
 * Checks the tutorial as a sequence of stored steps: where a launch resumes, which tip each step
 * shows, and what completes a step. LaunchAt stores a step and starts the world, which may lower
 * it to an earlier resume point. After that, steps advance through NextStep, through the condition
 * check Upd, or through events that a check has subscribed to. Many tests launch at 15, where
 * nothing happens, and then write the step they want, which avoids the lowering. The shop tests
 * add replaceable answers for autoplay and rewarded videos.
 */
#include "features/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/AdsShow.h"
#include "core/AutoplayState.h"
#include "core/CrateOffer.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Place.h"
#include "core/UIPopup.h"
#include "features/worlds/World.h"
#include "game/wiring/ServicesRelay.h"
#include "persistence/SaveableDecimal.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

namespace {

// A popup of a given kind with nothing else to it.
class KindPopup : public UIPopup {
 public:
  PopupKind _kind = PopupKind::NewItemUnlocked;
  PopupKind kind() const override { return _kind; }
};

// The world of the fixture, shown, with a tutorial controller holding one tip per mapped step.
class TutorialTest : public testing_support::WorldFixture {
 protected:
  TutorialTest() {
    ServicesRelay::Wire();
    world->AddComponent<World>()->isActiveByDefault = true;
    engine::GameObject* object = engine.CreateGameObject("Tutorial");
    tutorial = object->AddComponent<TutorialController>();
    // Tips are added in the order of _map, so _steps[i] is the tip of step _map[i]; TipsShown
    // relies on the two running in parallel.
    for (int step : tutorial->_map) {
      engine::GameObject* tip = engine.CreateGameObject("Tip_" + std::to_string(step), object);
      tip->SetActive(false);
      tutorial->_steps.emplace_back(tip);
    }
  }

  // Launches the game with `step` stored: the world and the tutorial start in the first frame.
  void LaunchAt(int step) {
    // Stored before the world starts, because the launch reads the step and decides where to
    // resume.
    SetTutorialStep(step);
    StartWorld();
  }
  // The steps whose tips are shown.
  std::vector<int> TipsShown() const {
    std::vector<int> shown;
    for (size_t i = 0; i < tutorial->_map.size(); ++i)
      if (tutorial->_steps[i]->activeSelf()) shown.push_back(tutorial->_map[i]);
    return shown;
  }
  KindPopup* MakePopup(PopupKind kind) {
    engine::GameObject* object = engine.CreateGameObject("Popup");
    // Built hidden, so its kind is set before it can open.
    object->SetActive(false);
    auto* popup = object->AddComponent<KindPopup>();
    popup->_kind = kind;
    return popup;
  }

  TutorialController* tutorial = nullptr;
};

TEST_F(TutorialTest, TheStepIsTheStoredOne) {
  TutorialController::SetStep(7);
  EXPECT_EQ(TutorialController::Step(), 7);
  // Reads the store itself as well, so a value held only in memory would not pass.
  EXPECT_EQ(store->GetInt("__tutorial_step", -1), 7);
}

struct Resume {
  int stored;
  int resumed;
};
void PrintTo(const Resume& r, std::ostream* os) {
  *os << r.stored << " resumes at " << r.resumed;
}

class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<Resume> {};

// The resumed step must also be written back, not just returned. Resuming at 1 stands for starting
// over: step 0 is left at once, which shows the first tip and logs it.
TEST_P(TutorialResumeTest, ALaunchGoesBackToTheLastResumePoint) {
  LaunchAt(GetParam().stored);
  EXPECT_EQ(TutorialController::Step(), GetParam().resumed);
  EXPECT_EQ(store->GetInt("__tutorial_step", -1), GetParam().resumed);
  if (GetParam().resumed == 1) {
    // Lowered to 0, which advances at once to the first tip.
    EXPECT_EQ(TipsShown(), std::vector<int>{1});
    EXPECT_EQ(log.Count("###ST: Tutor step 1"), 1);
  } else {
    EXPECT_TRUE(TipsShown().empty());  // a resumed step waits for the next advance
    EXPECT_FALSE(log.Contains("###ST: Tutor step"));
  }
}

// Steps 9, 10, 13, 15 and 16 resume where they are. 11 and 12 go back to 10, and 14 goes back to
// 13. 5 and 8 start over, and so do -3 and 17, which are outside the tutorial.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialResumeTest,
                         ::testing::Values(Resume{12, 10}, Resume{14, 13}, Resume{8, 1},
                                           Resume{5, 1}, Resume{0, 1}, Resume{-3, 1}, Resume{9, 9},
                                           Resume{10, 10}, Resume{11, 10}, Resume{13, 13},
                                           Resume{15, 15}, Resume{16, 16}, Resume{17, 1}),
                         testing_support::PrintedName());

TEST_P(TutorialResumeTest, ALaunchThatStoresAnotherStepSaysSo) {
  LaunchAt(GetParam().stored);
  const bool isValid = GetParam().stored >= 0 && GetParam().stored <= 16;
  // Step 0 is left out because it is not lowered: it moves forward to 1 like any fresh start. Step
  // 12 is lowered to 10 and is logged once.
  const bool isLowered =
      isValid && GetParam().resumed != GetParam().stored && GetParam().stored != 0;
  EXPECT_EQ(log.Count("Tutorial: the stored step " + std::to_string(GetParam().stored) +
                      " resumes at step "),
            isLowered ? 1 : 0);
  // A step outside 0 to 16 is reported under the name of its saved copy instead.
  EXPECT_EQ(log.Count("\"tutorial_step_unreadable\""), isValid ? 0 : 1);
}

TEST_F(TutorialTest, AStoredStepOutsideTheTutorialIsKeptAsideAndTheTutorialStartsOver) {
  // The values just outside the range on both sides, and two far from it.
  for (int stored : {-1, 17, 1 << 30, INT_MIN}) {
    SCOPED_TRACE(stored);
    // Removes the copy from the round before, which could otherwise be taken for this round's.
    store->DeleteKey("__tutorial_step_unreadable");
    TutorialController::SetStep(stored);
    log.Clear();

    // The first read repairs the stored value. The second must find a plain 0, so the log holds
    // just one message at the end.
    EXPECT_EQ(TutorialController::Step(), 0);
    EXPECT_EQ(TutorialController::Step(), 0);

    // The copy keeps the number exactly as stored, while the step itself becomes 0.
    EXPECT_EQ(store->GetValue("__tutorial_step_unreadable"), engine::PrefsValue(stored));
    EXPECT_EQ(store->GetInt("__tutorial_step", -1), 0);
    EXPECT_EQ(log.Count("the stored \"tutorial_step\" is not a step from 0 to 16"), 1);
  }
}

TEST_F(TutorialTest, EachStepShowsOnlyItsOwnTip) {
  LaunchAt(0);
  // The launch at 0 has already moved to step 1, so the loop starts there and each pass ends with
  // the move to the next step.
  for (int step = 1; step <= TutorialController::kStepFinished; ++step) {
    ASSERT_EQ(TutorialController::Step(), step);
    // These steps have no tip, so nothing may be shown during them, not even the tip of the step
    // before.
    const bool hasTip =
        step != 2 && step != 4 && step != 7 && step != 8 && step != 10 && step != 13;
    EXPECT_EQ(TipsShown(), hasTip ? std::vector<int>{step} : std::vector<int>{}) << step;
    tutorial->NextStep();
  }
  // The last NextStep is called on the finished step and must change nothing, hence one log line
  // for each step from 1 on.
  EXPECT_EQ(TutorialController::Step(), TutorialController::kStepFinished);
  EXPECT_EQ(log.Count("###ST: Tutor step"), TutorialController::kStepFinished);
}

TEST_F(TutorialTest, LeavingStepsOneAndThreeDropsAPlainCrateOnTheTutorialPlaces) {
  LaunchAt(0);
  // Leaving step 1 drops a crate on place 1. Leaving step 2 drops none, and leaving step 3 drops
  // the second one on place 2.
  tutorial->NextStep();
  ASSERT_TRUE(PlaceAt(1)->HasBox());
  EXPECT_EQ(PlaceAt(1)->GetBox()->boxType(), BoxView::BoxType::Box);
  EXPECT_EQ(TutorialController::CountBoxes(), 1);
  tutorial->NextStep();
  EXPECT_EQ(TutorialController::CountBoxes(), 1);
  tutorial->NextStep();
  EXPECT_TRUE(PlaceAt(2)->HasBox());
  EXPECT_EQ(TutorialController::CountBoxes(), 2);
}

// A state of the field and whether it completes the step. Crates are placed from place 0 on,
// followed by the items.
struct Condition {
  int step;
  int crates;
  std::vector<int> items;  // grades
  bool advances;
};
void PrintTo(const Condition& c, std::ostream* os) {
  *os << "step " << c.step << " with " << c.crates << " crates, items of grades";
  for (int grade : c.items) *os << " " << grade;
  *os << ": " << (c.advances ? "advances" : "stays");
}

class TutorialConditionTest : public TutorialTest,
                              public ::testing::WithParamInterface<Condition> {};

TEST_P(TutorialConditionTest, TheCheckAdvancesExactlyWhenTheStepIsDone) {
  const Condition& c = GetParam();
  // Launching at 15 starts the world without a tip or a crate. The step under test is written
  // afterwards, so the launch cannot lower it.
  LaunchAt(15);
  SetTutorialStep(c.step);
  int index = 0;
  // The index runs on into the next loop, so no item lands on a crate's place.
  for (int i = 0; i < c.crates; ++i) field->SpawnBox(BoxView::BoxType::Box, 0, PlaceAt(index++));
  for (int grade : c.items) PutItem(index++, grade);
  // Plenty of coins, so a step that stays does not do so for lack of them.
  gameplay->coins().Add(engine::Decimal(1000000));
  // Runs the check once directly, without waiting for its timer; it can advance by one step at
  // most.
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), c.step + (c.advances ? 1 : 0));
}

// In these rows steps 2 and 4 need a crate and step 3 an item with no crate left. Step 5 needs two
// items of grade 0, so 0 and 1 do not do. Step 6 needs an item of grade 1, and one of grade 2 is
// no substitute. For steps 9, 10, 13 and 14 the field alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialConditionTest,
    ::testing::Values(Condition{2, 0, {0}, false}, Condition{2, 1, {}, true},
                      Condition{3, 1, {}, false}, Condition{3, 0, {2}, true},
                      Condition{4, 0, {0}, false}, Condition{4, 1, {0}, true},
                      Condition{5, 1, {0}, false}, Condition{5, 0, {0, 1}, false},
                      Condition{5, 0, {0, 0}, true}, Condition{6, 0, {0, 0}, false},
                      Condition{6, 0, {2}, false}, Condition{6, 0, {1}, true},
                      Condition{9, 1, {0, 1}, false}, Condition{10, 0, {1, 2}, false},
                      Condition{13, 0, {}, false}, Condition{14, 0, {}, false}),
    testing_support::PrintedName());

TEST_F(TutorialTest, TheConditionIsLookedAtFourTimesASecond) {
  LaunchAt(0);
  tutorial->NextStep();  // drops the first crate
  // The crate fulfils step 2 at once, but the check runs only every quarter of a second: nothing
  // at 0.2 seconds, step 3 at 0.3.
  Advance(0.2f);
  EXPECT_EQ(TutorialController::Step(), 2);
  Advance(0.1f);
  EXPECT_EQ(TutorialController::Step(), 3);
  EXPECT_EQ(TipsShown(), std::vector<int>{3});
}

TEST_F(TutorialTest, TheNewItemPopupOpeningAndClosingAdvanceStepsSevenAndEight) {
  KindPopup* levelUp = MakePopup(PopupKind::LevelUp);
  KindPopup* newItem = MakePopup(PopupKind::NewItemUnlocked);
  LaunchAt(15);
  SetTutorialStep(7);
  // Another popup being open must not be taken for the new item popup.
  levelUp->Open();
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), 7);
  newItem->Open();
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), 8);
  // Step 8 waits for the popup to close, so a further check while it is open changes nothing.
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), 8);
  newItem->Close();
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), 9);
}

TEST_F(TutorialTest, APopupUnderAHiddenParentIsNotActive) {
  KindPopup* popup = MakePopup(PopupKind::NewItemUnlocked);
  engine::GameObject* parent = engine.CreateGameObject("Popups");
  popup->gameObject()->SetParent(parent);
  popup->Open();
  EXPECT_TRUE(TutorialController::IsPopupActive(PopupKind::NewItemUnlocked));
  // The popup's own flag stays on, but a hidden parent hides it too, and what counts is whether it
  // can be seen.
  parent->SetActive(false);
  EXPECT_FALSE(TutorialController::IsPopupActive(PopupKind::NewItemUnlocked));
}

TEST_F(TutorialTest, StepNineWaitsForACrateButtonTapAfterItsFirstCheck) {
  LaunchAt(9);
  gameplay->ClickBox();
  EXPECT_EQ(TutorialController::Step(), 9);  // not yet listening
  // The first check at step 9 is what subscribes to the crate button, and 0.3 seconds are enough
  // for one check.
  Advance(0.3f);
  EXPECT_TRUE(tutorial->isBoxclickSub);
  gameplay->ClickBox();
  EXPECT_EQ(TutorialController::Step(), 10);
  // The subscription ends with the tap that completes the step. If it stayed, the next tap would
  // move the tutorial past step 10.
  EXPECT_FALSE(tutorial->isBoxclickSub);
  gameplay->ClickBox();
  EXPECT_EQ(TutorialController::Step(), 10);
}

// The shop's and autoplay's side of the world of the fixture: the shop offers grade 1, the
// Autoplay booster and the rewarded video answer as the test sets them.
class TutorialShopTest : public TutorialTest {
 protected:
  struct Autoplay : AutoplayState {
    bool ready = false, active = false;
    bool IsAutoplayReady() const override { return ready; }
    bool IsAutoplayActive() const override { return active; }
  };
  struct Ads : AdsShow {
    bool loaded = true;
    bool RewardedVideoLoaded() const override { return loaded; }
  };

  TutorialShopTest() {
    // Hands out a pointer to a member of this fixture. The destructor clears it, or it would point
    // to a destroyed object after the test.
    AdsShow::Set(&ads);
    // Five grades behind the best merged one: the shop offers grade 1.
    field->SetMaxItemGradeMerged(5);
  }
  ~TutorialShopTest() override { AdsShow::Set(nullptr); }

  void LaunchInShopAt(int step) {
    // The same detour over step 15 as in the other tests, with the autoplay answer put in place
    // before the tested step begins.
    LaunchAt(15);
    AutoplayState::Set("World1", tutorial, &autoplay);
    SetTutorialStep(step);
  }
  // The price is optional and is dereferenced unchecked, so World1 must have a shop; a world
  // without one has no price.
  engine::Decimal PriceOfGradeOne() const { return *CrateOffer::For("World1").CurrentPrice(1); }
  void SetCoins(const engine::Decimal& amount) {
    // Empties the balance first, so the result is exactly the amount whatever the world started
    // with.
    gameplay->coins().Consume(gameplay->coins().count());
    gameplay->coins().Add(amount);
  }

  Autoplay autoplay;
  Ads ads;
};

// A state of shop, popups, booster and video with the expected outcome. freePlaces is an upper
// limit on the places left free.
struct ShopCondition {
  const char* name;
  int step;
  int coinsAbovePrice;
  int freePlaces;
  std::optional<PopupKind> open;
  bool autoplayReady, autoplayActive, videoLoaded;
  bool advances;
};
void PrintTo(const ShopCondition& c, std::ostream* os) {
  *os << c.name;
}

class TutorialShopConditionTest : public TutorialShopTest,
                                  public ::testing::WithParamInterface<ShopCondition> {};

TEST_P(TutorialShopConditionTest, TheCheckAdvancesExactlyWhenTheStepIsDone) {
  const ShopCondition& c = GetParam();
  KindPopup* popup = c.open ? MakePopup(*c.open) : nullptr;
  LaunchInShopAt(c.step);
  SetCoins(PriceOfGradeOne() + engine::Decimal(c.coinsAbovePrice));
  // Fills places from 0 on until no more than freePlaces are left. With kAllFree the condition is
  // false from the start and the field stays empty.
  for (int i = 0; field->FreeSpaceCount() > c.freePlaces; ++i) PutItem(i, 0);
  autoplay.ready = c.autoplayReady;
  autoplay.active = c.autoplayActive;
  ads.loaded = c.videoLoaded;
  if (popup) popup->Open();
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), c.step + (c.advances ? 1 : 0));
}

constexpr int kAllFree = INT_MAX;

// Step 10 needs more coins than the price, at least two free places and neither the new item nor
// the level-up popup open; the exact price is not enough. Step 13 needs the booster ready and a
// video loaded, with the shop and offline popups closed. Step 14 needs autoplay to be active, and
// being ready does not count.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialShopConditionTest,
    ::testing::Values(
        ShopCondition{"Ten_OneCoinAboveThePrice", 10, 1, kAllFree, std::nullopt, 0, 0, 0, true},
        ShopCondition{"Ten_ExactlyThePrice", 10, 0, kAllFree, std::nullopt, 0, 0, 0, false},
        ShopCondition{"Ten_TwoPlacesFree", 10, 1, 2, std::nullopt, 0, 0, 0, true},
        ShopCondition{"Ten_OnePlaceFree", 10, 1, 1, std::nullopt, 0, 0, 0, false},
        ShopCondition{"Ten_NewItemPopupOpen", 10, 1, kAllFree, PopupKind::NewItemUnlocked, 0, 0, 0,
                      false},
        ShopCondition{"Ten_LevelUpPopupOpen", 10, 1, kAllFree, PopupKind::LevelUp, 0, 0, 0, false},
        ShopCondition{"Eleven_ShopOpen", 11, 0, kAllFree, PopupKind::Shop, 0, 0, 0, true},
        ShopCondition{"Eleven_ShopClosed", 11, 0, kAllFree, std::nullopt, 0, 0, 0, false},
        ShopCondition{"Thirteen_Offered", 13, 0, kAllFree, std::nullopt, 1, 0, 1, true},
        ShopCondition{"Thirteen_ShopStillOpen", 13, 0, kAllFree, PopupKind::Shop, 1, 0, 1, false},
        ShopCondition{"Thirteen_OfflinePopupOpen", 13, 0, kAllFree, PopupKind::OfflineEarning, 1, 0,
                      1, false},
        ShopCondition{"Thirteen_NoVideo", 13, 0, kAllFree, std::nullopt, 1, 0, 0, false},
        ShopCondition{"Thirteen_BoosterNotReady", 13, 0, kAllFree, std::nullopt, 0, 0, 1, false},
        ShopCondition{"Fourteen_AutoplayActive", 14, 0, kAllFree, std::nullopt, 0, 1, 0, true},
        ShopCondition{"Fourteen_AutoplayOnlyReady", 14, 0, kAllFree, std::nullopt, 1, 0, 1, false}),
    testing_support::PrintedName());

TEST_F(TutorialShopTest, StepTenWaitsWithoutAShopPrice) {
  LaunchAt(15);
  SetTutorialStep(10);
  field->SetMaxItemGradeMerged(0);  // the shop offers nothing yet
  // A million coins must not complete the step while there is no offer to spend them on.
  SetCoins(engine::Decimal(1000000));
  tutorial->Upd();
  EXPECT_EQ(TutorialController::Step(), 10);
  EXPECT_FALSE(CrateOffer::For("elsewhere").CurrentPrice(1).has_value());
}

TEST_F(TutorialShopTest, StepTwelveWaitsForACoinPurchaseOnTheShownWorldAfterItsFirstCheck) {
  LaunchInShopAt(12);
  GameEvents::onItemBuyed.Raise("World1", 1, false);
  EXPECT_EQ(TutorialController::Step(), 12);  // not yet listening
  // The first check at step 12 subscribes to purchases, so the one raised before it was not
  // noticed.
  tutorial->Upd();
  EXPECT_TRUE(tutorial->isPurchaseItemSub);
  // A free purchase and one in another world reach the listener but do not count; only coins spent
  // in the shown world do.
  GameEvents::onItemBuyed.Raise("World1", 1, true);
  GameEvents::onItemBuyed.Raise("World2", 1, false);
  EXPECT_EQ(TutorialController::Step(), 12);
  GameEvents::onItemBuyed.Raise("World1", 1, false);
  EXPECT_EQ(TutorialController::Step(), 13);
  EXPECT_FALSE(tutorial->isPurchaseItemSub);
  // The listener is gone after the step, so a further purchase leaves step 13 alone.
  GameEvents::onItemBuyed.Raise("World1", 1, false);
  EXPECT_EQ(TutorialController::Step(), 13);
}

TEST_F(TutorialTest, NothingHappensAfterTheLastStep) {
  LaunchAt(15);
  // Step 15 is the finished one: NextStep neither moves on nor logs.
  tutorial->NextStep();
  EXPECT_EQ(TutorialController::Step(), 15);
  EXPECT_FALSE(log.Contains("###ST: Tutor step"));
}

TEST(TutorialOfflinePopup, AllowedFromStepTenOutsideTheShopAndAutoplaySteps) {
  auto store = engine::PrefsStore::OpenInMemory();
  // This test has no fixture, so it provides the current store itself. The pointer is cleared at
  // the end, before the store is destroyed.
  engine::PrefsStore::SetCurrent(store.get());
  std::vector<int> allowed;
  for (int step = 0; step <= 16; ++step) {
    TutorialController::SetStep(step);
    if (TutorialController::IsOfflinePopupAllowed()) allowed.push_back(step);
  }
  // Steps 11 and 12 belong to the shop and 14 to autoplay, which leaves 10, 13, 15 and 16.
  EXPECT_EQ(allowed, (std::vector<int>{10, 13, 15, 16}));
  engine::PrefsStore::SetCurrent(nullptr);
}

}  // namespace
