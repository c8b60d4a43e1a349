#pragma once

#include <memory>

#include "platform/engine/Log.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace persistence_testing {

// A headless engine with an in-memory store that the facades use, and the captured log.
class PrefsTest : public testing_support::EngineTest {
 protected:
  PrefsTest() : store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(store.get());
  }
  ~PrefsTest() override { engine::PrefsStore::SetCurrent(nullptr); }

  std::unique_ptr<engine::PrefsStore> store;
  engine::LogCapture log;
};

}  // namespace persistence_testing
