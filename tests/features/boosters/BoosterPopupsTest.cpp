/*
 * Checks which popup a booster opens and that a booster without one opens nothing. The fixture
 * builds a registry holding the two booster popups; the test sends one booster of each listed type
 * through ShowBoosterPopup and compares the kinds then open with the expected list.
 */
#include "features/boosters/BoosterPopups.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/PopupController.h"
#include "features/boosters/Booster.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

template <PopupKind Kind>
class KindPopup : public UIPopup {
 public:
  PopupKind kind() const override { return Kind; }
};

class BoosterPopupsTest : public testing_support::EngineTest {
 protected:
  BoosterPopupsTest() {
    engine::GameObject* root = engine.CreateGameObject("Popups");
    // The root stays inactive while it is built, so the controller wakes only when both popups are
    // already under it.
    root->SetActive(false);
    AddPopup<KindPopup<PopupKind::Booster>>(root);
    AddPopup<KindPopup<PopupKind::FasterCrates>>(root);
    controller = root->AddComponent<PopupController>();
    root->SetActive(true);
  }

  template <class T>
  void AddPopup(engine::GameObject* root) {
    engine::GameObject* object = engine.CreateGameObject("Popup", root);
    object->SetActive(false);
    object->AddComponent<T>();
  }

  std::vector<PopupKind> OpenKinds() const {
    std::vector<PopupKind> kinds;
    for (const UIPopup* popup : controller->OpenPopups()) kinds.push_back(popup->kind());
    return kinds;
  }

  PopupController* controller;
};

TEST_F(BoosterPopupsTest, EachBoosterOpensThePopupOfItsType) {
  struct Case {
    BoosterType type;
    std::vector<PopupKind> opened;
  };
  // An empty list means the call must leave the registry untouched, as for Autoplay and NONE.
  const Case cases[] = {
      {BoosterType::CoinsPerSecond, {PopupKind::Booster}},
      {BoosterType::FasterCrates, {PopupKind::FasterCrates}},
      {BoosterType::MoreMystery, {}},
      {BoosterType::Autoplay, {}},
      {BoosterType::NONE, {}},
  };
  for (const Case& c : cases) {
    const Booster booster(c.type, 2);
    BoosterPopups::ShowBoosterPopup(&booster);
    EXPECT_EQ(OpenKinds(), c.opened) << BoosterTypeName(c.type);
    // Closes whatever this case opened, or the next case would find it still in the list.
    while (controller->CloseTopmost()) {
    }
  }
  // A null booster is accepted and opens nothing.
  BoosterPopups::ShowBoosterPopup(nullptr);
  EXPECT_TRUE(OpenKinds().empty());
}

}  // namespace
