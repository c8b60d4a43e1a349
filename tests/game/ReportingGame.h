#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameOptions.h"
#include "game/GameSession.h"
#include "platform/store/PrefsStore.h"

namespace testing_support {

// A headless game in-process, the player's answers to the privacy question given (yes to both),
// whose store `seed` fills before the scene is built and whose options `adjust` sets (the
// reporting server, the CA file, offline; the VPN check, off unless set).
class ReportingGame {
 public:
  ReportingGame(const std::function<void(GameOptions&)>& adjust,
                const std::function<void()>& seed = {});
  ~ReportingGame();
  ReportingGame(const ReportingGame&) = delete;
  ReportingGame& operator=(const ReportingGame&) = delete;

  // Runs the script's commands; false (with a test failure) when one of them fails.
  bool Play(const std::string& script);
  // Runs one command and returns its error text (empty when it went well).
  std::string Try(const std::string& line);
  nlohmann::json Dump() const;
  // Runs frames of no time until no report is waiting or under way (a bounded wait for the
  // server); false when they are still pending.
  bool AwaitReports();

 private:
  std::unique_ptr<engine::PrefsStore> _store;
  std::unique_ptr<GameSession> _session;
};

// Scripts start with "advance 2.5": the game's first check for VPN apps, 2 s after the start,
// covers the screen until it has run.

// World1 with its tutorial done, at level 2 (eight places) and holding eight items of grade 0,
// its best grade 9 (merging them opens no popup): seven merges in a row without a crate.
void SeedEightItems();

}  // namespace testing_support
