/*
 * Checks the layer that covers the game during its first seconds, and the world backdrop behind
 * the field. The fixture builds a headless session over an in-memory preferences store, and the
 * tests move its clock with explicit frame steps. Taps go through script commands, whose error
 * text names the object that covers a button, so the same call shows both a blocked and a free
 * tap. Sorting orders and cameras are read directly from the engine objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/GameSession.h"
#include "game/ScriptCommand.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "services/VpnCheckerController.h"
#include "ui/BackdropBuilder.h"
#include "ui/TransitionBuilder.h"

namespace {

// The game as it starts for a player (without the VPN check, whose layer would cover the same
// first seconds).
class StartTransitionScenario : public testing::Test {
 protected:
  StartTransitionScenario() : _store(engine::PrefsStore::OpenInMemory()) {
    // The store becomes current before the session is built, so that Build() already finds this
    // empty in-memory store.
    engine::PrefsStore::SetCurrent(_store.get());
    GameOptions options;
    options.headless = true;
    // With the consent choice given up front, the test does not have to answer for it before
    // pressing buttons.
    options.consent = consent::ConsentChoice{true, true};
    options.vpnCheck = false;
    _session = std::make_unique<GameSession>(options);
    std::string error;
    EXPECT_TRUE(_session->Build(&error)) << error;
  }
  ~StartTransitionScenario() override {
    // The session goes first, so that whatever it does while being torn down still finds a current
    // store; the pointer is cleared before _store itself is freed.
    _session.reset();
    engine::PrefsStore::SetCurrent(nullptr);
  }

  // The command's error text; empty when it went well.
  std::string Try(const std::string& line) {
    std::string error;
    auto commands = ParseScript(line, &error);
    // Only the first parsed command is run, so a line passed here should hold a single command.
    return commands ? _session->Run(commands->at(0)) : error;
  }
  engine::GameObject* Root(const char* name) { return _session->engine().FindRoot(name); }

  std::unique_ptr<engine::PrefsStore> _store;
  std::unique_ptr<GameSession> _session;
};

TEST_F(StartTransitionScenario, TheLayerTakesTapsUntilItHasFadedAndThenLetsThemThrough) {
  ASSERT_EQ(Try("set tutorial_step 15"), "");
  EXPECT_EQ(Try("press crate"), "button 'crate' is covered by 'Panel'");
  // At 1.5 s the fade is half way: the alpha must lie between 0.3 and 0.7, and the layer still
  // takes the tap. Another 0.6 s brings the clock to 2.1 s, where the alpha is 0 and the same
  // press succeeds.
  _session->Advance(1.5, 60);
  const auto* group = Root(TransitionBuilder::kName)->GetComponent<engine::CanvasGroup>();
  EXPECT_GT(group->alpha, 0.3f);
  EXPECT_LT(group->alpha, 0.7f);
  EXPECT_EQ(Try("press crate"), "button 'crate' is covered by 'Panel'");
  _session->Advance(0.6, 60);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(Try("press crate"), "");
}

TEST_F(StartTransitionScenario, TheLayerLiesOverTheGamesCanvasesAndUnderTheVpnLayer) {
  const int order = Root(TransitionBuilder::kName)->GetComponent<engine::Canvas>()->sortingOrder;
  const std::set<std::string> below{"HUD", "Popups", "Tutorial", "MainUI", "AdBreakScreen"};
  int checked = 0;
  for (const engine::Canvas* canvas : engine::Canvas::Enabled()) {
    const std::string& name = canvas->gameObject()->name;
    if (!below.contains(name)) continue;
    EXPECT_LT(canvas->sortingOrder, order) << name;
    ++checked;
  }
  // Names missing from the enabled canvases are skipped by the loop, so without this count the
  // test would pass having compared nothing.
  EXPECT_GE(checked, 3);
  EXPECT_LT(order, VpnCheckerController::kSortingOrder);
}

TEST_F(StartTransitionScenario, TheShownWorldHasItsBackdropDrawnBehindTheField) {
  _session->Advance(0.1, 60);
  const engine::GameObject* backdrop = Root("World1")->Find(BackdropBuilder::kName);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->activeInHierarchy());
  EXPECT_EQ(backdrop->GetComponent<engine::Canvas>()->drawingCamera(), engine::Camera::main());
  EXPECT_NE(Root("World2")->Find(BackdropBuilder::kName), nullptr);
}

}  // namespace
