#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSession.h"
#include "game/ScriptCommand.h"
#include "platform/store/PrefsStore.h"

namespace testing_support {

// Plays the game in-process, deciding each move from the dump as a player would.
class InProcessGame {
 public:
  // The shipped scene unless `sceneFile` names another; a player who has answered the privacy
  // question with yes to both unless `consent` says otherwise (none: it is still asked); no VPN
  // check.
  explicit InProcessGame(
      const std::string& sceneFile = "",
      std::optional<consent::ConsentChoice> consent = consent::ConsentChoice{true, true})
      : _store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(_store.get());
    GameOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = 5;
    options.sceneFile = sceneFile;
    options.consent = consent;
    // Their layers would hold every tap of the first seconds.
    options.vpnCheck = false;
    options.startTransition = false;
    _session = std::make_unique<GameSession>(options);
    std::string error;
    EXPECT_TRUE(_session->Build(&error)) << error;
  }
  ~InProcessGame() {
    _session.reset();
    engine::PrefsStore::SetCurrent(nullptr);
  }
  void Play(const std::string& script) {
    std::string error;
    auto commands = ParseScript(script, &error);
    ASSERT_TRUE(commands) << error;
    for (const auto& c : *commands) ASSERT_EQ(_session->Run(c), "") << "line " << c.line;
  }
  nlohmann::json Dump() const { return nlohmann::json::parse(_session->Dump().dump()); }
  nlohmann::json World() const { return Dump()["worlds"]["World1"]; }
  // Runs one command and returns its error text (empty when it went well).
  std::string Try(const std::string& line) {
    std::string error;
    auto commands = ParseScript(line, &error);
    return commands ? _session->Run(commands->at(0)) : error;
  }
  GameSession& session() { return *_session; }
  // Closes the popups a merge or a new level opened, as a player would before tapping on; a
  // reward popup on top (a mystery crate's, the offline earnings) is let finish its spin and
  // claimed.
  void ClosePopups() {
    for (int i = 0; i < 5 && !Dump()["popups"].empty(); ++i)
      Play(IsRewardPopup(Dump()["popups"].back()) ? "advance 2\npress popup:claim\n"
                                                  : "press popup:close\n");
  }

 private:
  static bool IsRewardPopup(const nlohmann::json& name) {
    return name == "MysteryBoxPopup" || name == "OfflineEarningPopup";
  }

  std::unique_ptr<engine::PrefsStore> _store;
  std::unique_ptr<GameSession> _session;
};

}  // namespace testing_support
