/*
 * Exercises ButtonWorld against real World objects. The fixture builds three worlds, World1 active
 * by default and World3 locked, and runs one frame so that the default world is shown before a
 * button exists. Tests then build buttons, let the delayed first flag update pass, tap the child
 * button and read the result from the animator flag.
 */
#include "features/worlds/ButtonWorld.h"

#include <gtest/gtest.h>

#include <string>

#include "features/worlds/World.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

using engine::GameObject;

namespace {

class ButtonWorldTest : public testing_support::EngineTest {
 protected:
  ButtonWorldTest() {
    BehaviourEvents::instance();
    w1 = MakeWorld("World1", true, false);
    w2 = MakeWorld("World2", false, false);
    w3 = MakeWorld("World3", false, true);
    Frame();
  }

  World* MakeWorld(const std::string& name, bool isActiveByDefault, bool isLocked) {
    GameObject* root = engine.CreateGameObject(name);
    // The root stays inactive until both flags are set, so that the world's activation already
    // sees them.
    root->SetActive(false);
    World* w = root->AddComponent<World>();
    w->isActiveByDefault = isActiveByDefault;
    w->isLocked = isLocked;
    root->SetActive(true);
    return w;
  }

  // A button object with its animator; the button itself sits on a child, as in the HUD.
  ButtonWorld* MakeButton(World* w) {
    GameObject* object = engine.CreateGameObject("Button" + w->gameObject()->name);
    object->SetActive(false);
    object->AddComponent<engine::Animator>();
    engine.CreateGameObject("Tap", object)->AddComponent<engine::Button>();
    ButtonWorld* button = object->AddComponent<ButtonWorld>();
    button->_world = w;
    object->SetActive(true);
    return button;
  }

  static bool IsLit(const ButtonWorld* b) { return b->_anim->GetBool(ButtonWorld::kEnabledFlag); }
  static void Tap(const ButtonWorld* b) {
    b->gameObject()->GetComponentInChildren<engine::Button>()->OnPointerUp({}, true);
  }

  World* w1;
  World* w2;
  World* w3;
};

TEST_F(ButtonWorldTest, TheFlagFollowsTheShownWorldAFewTenthsAfterEnabling) {
  ButtonWorld* b1 = MakeButton(w1);
  // 0.25 s is still too early and 0.25 + 0.1 = 0.35 s is late enough, so the first update must
  // fall between the two.
  Advance(0.25f);
  EXPECT_FALSE(IsLit(b1));
  Advance(0.1f);
  EXPECT_TRUE(IsLit(b1));
}

TEST_F(ButtonWorldTest, ATapSwitchesWorldsAndEveryButtonFollowsAtOnce) {
  ButtonWorld* b1 = MakeButton(w1);
  ButtonWorld* b2 = MakeButton(w2);
  Advance(0.4f);
  // No time passes between the tap and the checks, so both flags have to change within the tap
  // itself and not through the delayed update.
  Tap(b2);
  EXPECT_EQ(World::CurrentWorld(), w2);
  EXPECT_TRUE(w2->gameObject()->activeSelf());
  EXPECT_TRUE(IsLit(b2));
  EXPECT_FALSE(IsLit(b1));
}

TEST_F(ButtonWorldTest, ALockedWorldsButtonLeavesTheShownWorldAndTheFlags) {
  ButtonWorld* b1 = MakeButton(w1);
  ButtonWorld* b3 = MakeButton(w3);
  Advance(0.4f);
  Tap(b3);
  EXPECT_EQ(World::CurrentWorld(), w1);
  EXPECT_TRUE(IsLit(b1));
  EXPECT_FALSE(IsLit(b3));
}

TEST_F(ButtonWorldTest, ADestroyedButtonStopsListening) {
  // The event is shared by the whole program, so the count is compared with its value before the
  // button was made, not with zero.
  const size_t before = World::onWorldEnabled.size();
  ButtonWorld* b2 = MakeButton(w2);
  EXPECT_EQ(World::onWorldEnabled.size(), before + 1);
  engine.Destroy(b2->gameObject());
  Frame();
  EXPECT_EQ(World::onWorldEnabled.size(), before);
}

}  // namespace
