/*
 * Covers how worlds are created, switched, locked and destroyed, and who hears of it. MakeWorld
 * builds each world under an inactive root, and the default world is announced on the next frame,
 * so most tests create their worlds, run a frame and then call World::EnableWorld. The fixture
 * listens to the world event and to the core event, recording both in order so that tests can
 * compare whole sequences. Music, the coming-soon panel and ShownWorld are checked as effects of
 * the same switches.
 */
#include "features/worlds/World.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/AudioController.h"
#include "core/GameEvents.h"
#include "core/GameplayController.h"
#include "core/ItemsController.h"
#include "core/ShownWorld.h"
#include "features/worlds/ComingSoonPanel.h"
#include "persistence/PrefsTest.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

using engine::GameObject;

namespace {

class WorldTest : public persistence_testing::PrefsTest {
 protected:
  WorldTest() { BehaviourEvents::instance(); }

  // A world root with a gameplay controller below it, built before the world is created.
  World* MakeWorld(const std::string& name, bool isActiveByDefault, bool isLocked = false) {
    GameObject* root = engine.CreateGameObject(name);
    root->SetActive(false);
    World* w = root->AddComponent<World>();
    w->isActiveByDefault = isActiveByDefault;
    w->isLocked = isLocked;
    w->musicName = name + "_music";
    GameObject* controllers = engine.CreateGameObject("gameplay", root);
    // This helper never switches the child on, yet ControllersOfAHiddenWorldAreReachableAtOnce
    // finds its controller right after the call.
    controllers->SetActive(false);
    controllers->AddComponent<GameplayController>();
    root->SetActive(true);
    return w;
  }

  // The coming-soon panel with one picture per world, hidden until a locked world asks for it.
  ComingSoonPanel* MakePanel() {
    GameObject* object = engine.CreateGameObject("ComingSoon");
    object->SetActive(false);
    ComingSoonPanel* panel = object->AddComponent<ComingSoonPanel>();
    blocker = object->AddComponent<engine::Image>();
    blocker->raycastTarget = false;
    group = object->AddComponent<engine::CanvasGroup>();
    // World1 lands at index 0 and World3 at index 1, which the locked-world test relies on. World2
    // gets no picture.
    for (const char* name : {"World1", "World3"})
      panel->_panel.push_back({name, engine.CreateGameObject(std::string(name) + "_art", object)});
    return panel;
  }

  // Worlds passed to onWorldEnabled, in order and with repeats kept.
  std::vector<World*> enabled;
  // Each world announced as shown, and whether it was active by then.
  std::vector<std::pair<std::string, bool>> shown;
  // The listeners write into the two vectors above, so they are declared after them: members are
  // built in this order and destroyed in reverse, which means the vectors outlive the
  // subscriptions.
  engine::Subscription onEnabled =
      World::onWorldEnabled.Listen([this](World* w) { enabled.push_back(w); });
  engine::Subscription onShown = GameEvents::onWorldShown.Listen([this](const std::string& w) {
    // The world is looked up by name and dereferenced at once, so it must still be registered when
    // the event is raised.
    shown.emplace_back(w, World::GetInstance(w)->gameObject()->activeSelf());
  });
  engine::Image* blocker = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(WorldTest, TheDefaultWorldIsShownOnTheNextFrameAndTheOthersHide) {
  World* w1 = MakeWorld("World1", true);
  World* w2 = MakeWorld("World2", false);
  EXPECT_FALSE(w2->gameObject()->activeSelf());
  EXPECT_EQ(World::CurrentWorld(), w1);
  // Hiding the other world and naming the current one happen during creation, while the
  // announcement waits for the frame.
  EXPECT_TRUE(enabled.empty());
  Frame();
  EXPECT_EQ(enabled, std::vector<World*>{w1});
  EXPECT_TRUE(w1->gameObject()->activeSelf());
  EXPECT_EQ(World::worlds(), (std::vector<World*>{w1, w2}));
}

TEST_F(WorldTest, BeforeTheFirstSwitchTheFirstWorldCreatedIsCurrent) {
  // World2 is created first on purpose and no frame runs, so the default flag of World1 has not
  // taken effect yet and creation order decides.
  World* w2 = MakeWorld("World2", false);
  MakeWorld("World1", true);
  EXPECT_EQ(World::CurrentWorld(), w2);
}

TEST_F(WorldTest, ControllersOfAHiddenWorldAreReachableAtOnce) {
  MakeWorld("World1", true);
  World* w2 = MakeWorld("World2", false);
  EXPECT_NE(GameplayController::GetInstance("World2"), nullptr);
  EXPECT_NE(w2->gameplayController(), nullptr);
  EXPECT_EQ(World::GetInstance("World2"), w2);
}

TEST_F(WorldTest, SwitchingShowsExactlyTheChosenWorld) {
  World* w1 = MakeWorld("World1", true);
  World* w2 = MakeWorld("World2", false);
  Frame();
  World::EnableWorld(w2);
  EXPECT_FALSE(w1->gameObject()->activeSelf());
  EXPECT_TRUE(w2->gameObject()->activeSelf());
  EXPECT_EQ(World::CurrentWorld(), w2);
  EXPECT_EQ(World::instance(), w2);
  // MakeWorld derives the track from the name, so World2 must leave "World2_music" here.
  EXPECT_EQ(AudioController::instance()->_musicAutoPlay, "World2_music");
}

TEST_F(WorldTest, TheShownWorldsTrackPlaysWhileMusicIsOn) {
  GameObject* object = engine.CreateGameObject("AudioController");
  object->SetActive(false);
  auto* audio = object->AddComponent<AudioController>();
  audio->_music = {{"", {"World1_music", 8}}, {"", {"World2_music", 8}}};
  object->SetActive(true);
  World* w1 = MakeWorld("World1", true);
  World* w2 = MakeWorld("World2", false);
  Frame();
  EXPECT_EQ(audio->MusicPlaying(), "World1_music");
  World::EnableWorld(w2);
  EXPECT_EQ(audio->MusicPlaying(), "World2_music");
  // With music off the switch starts nothing, but the controller must still take over World1's
  // track: allowing music again plays it without another switch.
  audio->isMusicAllowed(false);
  World::EnableWorld(w1);
  EXPECT_EQ(audio->MusicPlaying(), "");
  audio->isMusicAllowed(true);
  EXPECT_EQ(audio->MusicPlaying(), "World1_music");
}

TEST_F(WorldTest, EnablingTheShownWorldAgainChangesNothing) {
  World* w1 = MakeWorld("World1", true);
  MakeWorld("World2", false);
  Frame();
  // Dropping the lines of the first switch means that a mention of music found below could only
  // come from the repeated call.
  log.Clear();
  World::EnableWorld(w1);
  // The event is raised again even though the world was already shown, so listeners must cope with
  // repeats.
  EXPECT_EQ(enabled, (std::vector<World*>{w1, w1}));
  EXPECT_TRUE(w1->gameObject()->activeSelf());
  EXPECT_FALSE(log.Contains("music"));
}

TEST_F(WorldTest, ALockedWorldShowsItsPanelWhichFadesAwayAfterTwoSeconds) {
  World* w1 = MakeWorld("World1", true);
  World* w3 = MakeWorld("World3", false, true);
  ComingSoonPanel* panel = MakePanel();
  Frame();
  World::EnableWorld(w3);
  EXPECT_EQ(World::CurrentWorld(), w1);
  EXPECT_FALSE(w3->gameObject()->activeSelf());
  // The single entry is the default world's from the frame; the refused switch raises no event.
  EXPECT_EQ(enabled.size(), 1u);
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(panel->_panel[1].panel->activeSelf());
  EXPECT_FALSE(panel->_panel[0].panel->activeSelf());
  EXPECT_TRUE(blocker->raycastTarget);

  // At 1.5 s the fade is about halfway, and at 1.5 + 0.6 = 2.1 s it is just past its two seconds.
  // By then the panel must be hidden and must no longer catch touches.
  Advance(1.5f);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  Advance(0.6f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(blocker->raycastTarget);
  EXPECT_TRUE(w1->gameObject()->activeSelf());
}

TEST_F(WorldTest, ADestroyedWorldLeavesTheListAndTheRegistry) {
  MakeWorld("World1", true);
  World* w2 = MakeWorld("World2", false);
  engine.Destroy(w2->gameObject());
  Frame();
  EXPECT_EQ(World::worlds().size(), 1u);
  EXPECT_EQ(World::GetInstance("World2"), nullptr);
  EXPECT_EQ(GameplayController::GetInstance("World2"), nullptr);
}

TEST_F(WorldTest, CoreHearsOfEachWorldShownOnceItIsActive) {
  World* w1 = MakeWorld("World1", true);
  World* w2 = MakeWorld("World2", false);
  World* w3 = MakeWorld("World3", false, true);
  // No frame has run, so this is the first created world and not the result of a switch.
  EXPECT_EQ(ShownWorld::Current().Name(), "World1");
  Frame();
  World::EnableWorld(w2);
  World::EnableWorld(w3);  // locked: its panel shows, no world changes
  World::EnableWorld(w2);
  // The entries are the default world's frame, the first switch to World2 and its repeat; World3
  // adds none. Each true says that the object was already active when core was told.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"World1", true}, {"World2", true}, {"World2", true}};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ShownWorld::Current().Name(), "World2");
  EXPECT_FALSE(w1->gameObject()->activeSelf());
  for (World* w : {w1, w2, w3}) engine.Destroy(w->gameObject());
  Frame();
  // With no world left the name is empty, so asking for the current world stays valid.
  EXPECT_EQ(ShownWorld::Current().Name(), "");
}

}  // namespace
