/*
 * Checks that losing focus or being paused commits the store to its file at once, including what
 * components write in response to the notice. The fixture freezes the store's clock and turns the
 * background flush off, so a row in the file can only come from the notice. Each case sends one
 * notice through the engine and then reads the file over a second SQLite connection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "SqliteProbe.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

// Writes the store when the app goes to the background, as the game's savers do.
class SavesInBackground : public Component {
 public:
  // Each handler writes its own text, so the committed row shows which of the two notices arrived.
  void OnApplicationFocus(bool focus) override {
    if (!focus) PrefsStore::Current()->SetString("saved", "on focus loss");
  }
  void OnApplicationPause(bool pause) override {
    if (pause) PrefsStore::Current()->SetString("saved", "on pause");
  }
};

struct Notice {
  const char* name;
  // Focus and pause share one signature, so a member pointer lets a single test body send either.
  void (Engine::*send)(bool);
  bool value;
  std::vector<std::string> committed;  // the file's rows right after the notice
  friend void PrintTo(const Notice& notice, std::ostream* out) { *out << notice.name; }
};

// The current store of a data folder, whose flush never comes due on its own.
class PrefsStoreNotice : public testing_support::EngineTest,
                         public testing::WithParamInterface<Notice> {
 protected:
  PrefsStoreNotice() {
    std::string error;
    const auto t0 = std::chrono::steady_clock::now();
    store = PrefsStore::Open(dir.path(), &error,
                             {.clock = [t0] { return t0; }, .backgroundFlush = false});
    PrefsStore::SetCurrent(store.get());
    engine.CreateGameObject("saver")->AddComponent<SavesInBackground>();
  }
  // Runs before the members are destroyed, so Current never points to a store that is going away.
  ~PrefsStoreNotice() override { PrefsStore::SetCurrent(nullptr); }

  testing_support::TempDir dir;
  std::unique_ptr<PrefsStore> store;
};

TEST_P(PrefsStoreNotice, GoingToTheBackgroundCommitsAtOnce) {
  // Left pending on purpose: the commit has to take in this earlier change together with the one
  // the component makes during the notice.
  store->SetInt("coins", 5);
  (engine.*GetParam().send)(GetParam().value);
  EXPECT_EQ(SqliteProbe(PrefsStore::FilePath(dir.path()))
                .Rows("SELECT key, kind, value FROM prefs ORDER BY key"),
            GetParam().committed);
}

// Gaining focus and resuming expect an empty file, which shows that "coins" stays pending unless
// the app is leaving the foreground.
INSTANTIATE_TEST_SUITE_P(
    Notices, PrefsStoreNotice,
    testing::Values(
        Notice{
            "FocusLoss", &Engine::SendFocus, false, {"coins|int|5", "saved|string|on focus loss"}},
        Notice{"Pause", &Engine::SendPause, true, {"coins|int|5", "saved|string|on pause"}},
        Notice{"FocusGain", &Engine::SendFocus, true, {}},
        Notice{"Resume", &Engine::SendPause, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
