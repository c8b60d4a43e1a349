/*
 * Checks how PopupController finds popups below its object by their kind, opens and closes them,
 * and logs a request for one that is absent. Small popup subclasses stand in for the real ones and
 * record what they were given. Each fixture builds its tree under an inactive root, adds the
 * controller last and only then activates the root, so the popups are in place when the controller
 * wakes.
 */
#include "core/PopupController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CrateSpinPopup.h"
#include "core/OfflineCoinsPopup.h"
#include "core/WorldPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

// Counts the calls that reach its own Close, which shows whether a wired button goes through the
// virtual method or past it to the base class.
class LevelUpTestPopup : public UIPopup {
 public:
  engine::Ref<engine::Button> _okButton;
  int closes = 0;
  PopupKind kind() const override { return PopupKind::LevelUp; }
  void Close() override {
    ++closes;
    UIPopup::Close();
  }
  // Awake reads _okButton, so the button has to be assigned before this popup is first activated.
  void Awake() override { WireToClose(_okButton.get()); }
};

class NotEnoughTestPopup : public UIPopup {
 public:
  PopupKind kind() const override { return PopupKind::NotEnough; }
};

class NewItemTestPopup : public WorldPopup {
 public:
  std::string shownWorld;
  PopupKind kind() const override { return PopupKind::NewItemUnlocked; }
  void SetData(const std::string& world) override { shownWorld = world; }
};

// An inactive popup of type T, child of `parent`.
template <class T>
T* MakePopup(engine::Engine& engine, engine::GameObject* parent, const std::string& name) {
  engine::GameObject* object = engine.CreateGameObject(name, parent);
  // Deactivated before the component is added, which leaves the caller time to fill in fields that
  // Awake uses and makes the popup start closed.
  object->SetActive(false);
  return object->AddComponent<T>();
}

class PopupControllerTest : public testing_support::EngineTest {
 protected:
  PopupControllerTest() {
    engine::GameObject* root = engine.CreateGameObject("Popups");
    root->SetActive(false);
    levelUp = MakePopup<LevelUpTestPopup>(engine, root, "LevelUp");
    levelUp->_okButton =
        engine.CreateGameObject("Ok", levelUp->gameObject())->AddComponent<engine::Button>();
    // NotEnough sits one level deeper than the others, so finding it proves that the search goes
    // beyond the root's direct children.
    engine::GameObject* group = engine.CreateGameObject("Group", root);
    notEnough = MakePopup<NotEnoughTestPopup>(engine, group, "NotEnough");
    newItem = MakePopup<NewItemTestPopup>(engine, root, "NewItem");
    controller = root->AddComponent<PopupController>();
    root->SetActive(true);
  }

  std::vector<UIPopup*> Open() const { return controller->OpenPopups(); }

  engine::LogCapture log;
  LevelUpTestPopup* levelUp;
  NotEnoughTestPopup* notEnough;
  NewItemTestPopup* newItem;
  PopupController* controller;
};

// OpenPopups lists in tree order, not in the order of opening: NewItem is opened first here and
// yet comes last. CloseTopmost goes by the same order and therefore closes NewItem, not LevelUp,
// which was opened last.
TEST_F(PopupControllerTest, FindsItsPopupsByKindAndOpensThemIndependently) {
  EXPECT_EQ(controller->Find(PopupKind::LevelUp), levelUp);
  EXPECT_EQ(controller->Find(PopupKind::NotEnough), notEnough);
  EXPECT_EQ(controller->Find(PopupKind::NewItemUnlocked), newItem);
  EXPECT_TRUE(Open().empty());

  controller->Open(PopupKind::NewItemUnlocked, "World2");
  controller->ShowNotEnoghSpacePopup();
  controller->ShowLevelUpPopup();
  EXPECT_EQ(newItem->shownWorld, "World2");
  EXPECT_EQ(Open(), (std::vector<UIPopup*>{levelUp, notEnough, newItem}));
  EXPECT_TRUE(controller->IsOpen(PopupKind::NotEnough));

  ASSERT_TRUE(controller->CloseTopmost());
  EXPECT_EQ(Open(), (std::vector<UIPopup*>{levelUp, notEnough}));
  controller->ShowNotEnoghSpacePopup();  // already open: stays open
  EXPECT_EQ(Open(), (std::vector<UIPopup*>{levelUp, notEnough}));
}

TEST_F(PopupControllerTest, AButtonWiredToCloseReachesTheOverride) {
  controller->ShowLevelUpPopup();
  levelUp->_okButton->Click();
  EXPECT_EQ(levelUp->closes, 1);
  EXPECT_FALSE(controller->IsOpen(PopupKind::LevelUp));
  // With nothing open CloseTopmost returns false, so a caller can tell that no popup took the
  // request.
  EXPECT_FALSE(controller->CloseTopmost());
}

// Covers the three ways to ask: a named Show method, Open with a kind, and Open with a kind and a
// world. None of them may fail hard when the popup is absent.
TEST_F(PopupControllerTest, APopupNotInTheSceneOpensNothingAndIsLogged) {
  controller->ShowSettingsPopup();
  controller->Open(PopupKind::Shop);
  controller->Open(PopupKind::Achievements, "World1");
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(log.Contains("settings popup not shown"));
  EXPECT_TRUE(log.Contains("shop popup not shown"));
  EXPECT_TRUE(log.Contains("achievements popup not shown"));
}

TEST_F(PopupControllerTest, EachKindWithoutItsPopupIsLoggedByName) {
  struct Case {
    PopupKind kind;
    const char* line;
  };
  const Case cases[] = {
      {PopupKind::Settings, "PopupController: settings popup not shown (no such popup)"},
      {PopupKind::Shop, "PopupController: shop popup not shown (no such popup)"},
      {PopupKind::FreeGift, "PopupController: free gift popup not shown (no such popup)"},
      {PopupKind::Booster, "PopupController: booster popup not shown (no such popup)"},
      {PopupKind::FasterCrates, "PopupController: faster crates popup not shown (no such popup)"},
      {PopupKind::Achievements, "PopupController: achievements popup not shown (no such popup)"},
  };
  for (const Case& c : cases) {
    // Cleared for each kind, because the comparison below takes the whole log: exactly one line
    // per request, and none from the Find before it.
    log.Clear();
    EXPECT_EQ(controller->Find(c.kind), nullptr);
    EXPECT_FALSE(controller->Open(c.kind));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
  }
  log.Clear();
  // Checked apart from the table because this request goes through its own method, which also
  // carries the coins and the world.
  controller->ShowOfflineEarningsPopup(engine::Decimal(5), "World1");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "PopupController: offline earnings popup not shown (no such popup)"});
}

// Notes whether its object was already active when ShowBox ran, and keeps the callback so that the
// test can decide when the crate is opened.
class CrateTestPopup : public CrateSpinPopup {
 public:
  bool wasOpenWhenShown = false;
  std::function<void(int)> onOpen;
  void ShowBox(BoxView* /*box*/, std::function<void(int)> open) override {
    wasOpenWhenShown = gameObject()->activeSelf();
    onOpen = std::move(open);
  }
};

class OfflineTestPopup : public OfflineCoinsPopup {
 public:
  engine::Decimal coins;
  std::string world;
  void SetData(const engine::Decimal& c, const std::string& w) override {
    coins = c;
    world = w;
  }
};

// A registry of the two reward popups only.
class RewardPopupControllerTest : public testing_support::EngineTest {
 protected:
  RewardPopupControllerTest() {
    engine::GameObject* root = engine.CreateGameObject("Popups");
    root->SetActive(false);
    crate = MakePopup<CrateTestPopup>(engine, root, "Crate");
    offline = MakePopup<OfflineTestPopup>(engine, root, "Offline");
    controller = root->AddComponent<PopupController>();
    root->SetActive(true);
  }

  CrateTestPopup* crate;
  OfflineTestPopup* offline;
  PopupController* controller;
};

// Uses the registry that has no spin popup. The false result tells the caller that nobody took the
// crate or will call the callback, so the caller has to open it.
TEST_F(PopupControllerTest, WithoutTheSpinPopupTheCrateIsLeftToItsCaller) {
  EXPECT_FALSE(controller->ShowMysteryBoxPopup(nullptr, [](int) {}));
  EXPECT_TRUE(Open().empty());
}

TEST_F(RewardPopupControllerTest, TheRewardPopupsTakeTheCrateAndTheReport) {
  // Starts at -1, a value the callback is never given here, so the 3 below can only come from the
  // call to onOpen.
  int opened = -1;
  EXPECT_TRUE(controller->ShowMysteryBoxPopup(nullptr, [&](int grade) { opened = grade; }));
  EXPECT_TRUE(crate->wasOpenWhenShown);
  // Calling an empty std::function throws, so the test stops here if no callback was handed over.
  ASSERT_TRUE(crate->onOpen);
  crate->onOpen(3);
  EXPECT_EQ(opened, 3);
  controller->ShowOfflineEarningsPopup(engine::Decimal(12), "World2");
  EXPECT_EQ(offline->coins, engine::Decimal(12));
  EXPECT_EQ(offline->world, "World2");
  EXPECT_TRUE(controller->IsOpen(PopupKind::OfflineEarning));
}

}  // namespace
