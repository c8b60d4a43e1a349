#include "core/PopupController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WorldPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

class LevelUpTestPopup : public UIPopup {
 public:
  engine::Ref<engine::Button> _okButton;
  int closes = 0;
  PopupKind kind() const override { return PopupKind::LevelUp; }
  void Close() override {
    ++closes;
    UIPopup::Close();
  }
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

class PopupControllerTest : public testing_support::EngineTest {
 protected:
  PopupControllerTest() {
    engine::GameObject* root = engine.CreateGameObject("Popups");
    root->SetActive(false);
    levelUp = MakePopup<LevelUpTestPopup>(root, "LevelUp");
    levelUp->_okButton =
        engine.CreateGameObject("Ok", levelUp->gameObject())->AddComponent<engine::Button>();
    engine::GameObject* group = engine.CreateGameObject("Group", root);
    notEnough = MakePopup<NotEnoughTestPopup>(group, "NotEnough");
    newItem = MakePopup<NewItemTestPopup>(root, "NewItem");
    controller = root->AddComponent<PopupController>();
    root->SetActive(true);
  }

  template <class T>
  T* MakePopup(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine.CreateGameObject(name, parent);
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  std::vector<UIPopup*> Open() const { return controller->OpenPopups(); }

  engine::LogCapture log;
  LevelUpTestPopup* levelUp;
  NotEnoughTestPopup* notEnough;
  NewItemTestPopup* newItem;
  PopupController* controller;
};

TEST_F(PopupControllerTest, FindsItsPopupsByKindAndOpensThemIndependently) {
  EXPECT_EQ(controller->levelUpPopup.get(), levelUp);
  EXPECT_EQ(controller->notEnoughPopup.get(), notEnough);
  EXPECT_EQ(controller->newItemUnlockedPopup.get(), newItem);
  EXPECT_TRUE(Open().empty());

  controller->ShowNewItemUnlockedPopup("World2");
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
  EXPECT_FALSE(controller->CloseTopmost());
}

TEST_F(PopupControllerTest, APopupNotInTheSceneOpensNothingAndIsLogged) {
  controller->ShowSettingsPopup();
  controller->ShowShopPopup();
  controller->ShowAchievementsPopup("World1");
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(log.Contains("settings popup not shown"));
  EXPECT_TRUE(log.Contains("shop popup not shown"));
  EXPECT_TRUE(log.Contains("achievements popup not shown"));
}

}  // namespace
