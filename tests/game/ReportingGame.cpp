/*
 * Drives a whole game inside the test process, on a preferences store held in memory. The
 * constructor makes the store current, seeds it and only then builds the session; Play, Try and
 * AwaitReports feed commands and frames to that session. The current store and the offline switch
 * are set through static calls and undone by the destructor, so games should live one after
 * another, not side by side.
 */
#include "ReportingGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/ScriptCommand.h"
#include "persistence/EncryptedJsonPrefs.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableInt.h"
#include "platform/sdk/NetworkReachability.h"

namespace testing_support {

namespace {

constexpr std::chrono::seconds kReportsBound{10};

// A saved place holding an item of grade 0, escaped as the field document holds it.
constexpr char kItemGrade0[] =
    R"({\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":0}\\\"}\"}})";

}  // namespace

ReportingGame::ReportingGame(const std::function<void(GameOptions&)>& adjust,
                             const std::function<void()>& seed)
    : _store(engine::PrefsStore::OpenInMemory()) {
  // Has to come before the seed, which writes through static calls that take no store.
  engine::PrefsStore::SetCurrent(_store.get());
  if (seed) seed();
  GameOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 5;
  options.consent = consent::ConsentChoice{true, true};
  options.vpnCheck = false;
  options.startTransition = false;
  // Runs after the defaults, so a test can override each of them, and before the session takes the
  // options. Unlike the seed it is called unchecked, so it must not be empty.
  adjust(options);
  _session = std::make_unique<GameSession>(options);
  std::string error;
  // ASSERT returns from its function and cannot be used in a constructor, so a failed build is
  // recorded and the test goes on.
  EXPECT_TRUE(_session->Build(&error)) << error;
}

ReportingGame::~ReportingGame() {
  // The session goes first, while its store is still current.
  _session.reset();
  engine::PrefsStore::SetCurrent(nullptr);
  engine::NetworkReachability::SetOffline(false);  // the next test's phone is online again
}

bool ReportingGame::Play(const std::string& script) {
  std::string error;
  auto commands = ParseScript(script, &error);
  EXPECT_TRUE(commands) << error;
  if (!commands) return false;
  for (const auto& c : *commands) {
    const std::string failure = _session->Run(c);
    EXPECT_EQ(failure, "") << "line " << c.line << " of\n" << script;
    if (!failure.empty()) return false;
  }
  return true;
}

std::string ReportingGame::Try(const std::string& line) {
  std::string error;
  auto commands = ParseScript(line, &error);
  // Only the first command is run. A parse error comes back the same way as a failed run.
  return commands ? _session->Run(commands->at(0)) : error;
}

nlohmann::json ReportingGame::Dump() const {
  return nlohmann::json::parse(_session->Dump().dump());
}

bool ReportingGame::AwaitReports() {
  _session->Start();
  const auto until = std::chrono::steady_clock::now() + kReportsBound;
  while (_session->Dump()["reports"]["pending"] != 0) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // No game time passes, so waiting here does not use up a cooldown; the sleep above gives the
    // request real time to finish.
    _session->Frame(0);
  }
  return true;
}

void SeedEightItems() {
  PlayerPrefsManager::SetInt("tutorial_step", 15);
  PlayerPrefsManager::SetInt("max_grade_World1", 9);
  SaveableInt::Setint("World1_exp", 86);
  std::string field = R"({"data":[)";
  // Each element is a quoted string holding JSON text, hence the escapes in kItemGrade0. The comma
  // goes before each item but the first.
  for (int i = 0; i < 8; ++i) field += std::string(i ? ",\"" : "\"") + kItemGrade0 + "\"";
  EncryptedJsonPrefs::Write("save_gamefield_World1", field + "]}");
}

}  // namespace testing_support
