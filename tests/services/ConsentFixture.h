#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "platform/store/PrefsStore.h"
#include "services/GDPRConsent.h"
#include "support/TestEngine.h"

namespace services_testing {

// An engine on a manual clock in UTC with an in-memory store, the consent plug-in without a
// stored choice and the analytics service counting in memory.
class ConsentFixture : public testing_support::EngineTest {
 protected:
  ConsentFixture() : store(engine::PrefsStore::OpenInMemory()) {
    setenv("TZ", "UTC", 1);
    tzset();
    engine::PrefsStore::SetCurrent(store.get());
    consent::ConsentPlugin::Instance().Configure("", std::nullopt);
    analytics::AnalyticsService::Instance().Open("");
    GDPRConsent::SetReachability(nullptr);
  }
  ~ConsentFixture() override {
    GDPRConsent::SetReachability(nullptr);
    engine::PrefsStore::SetCurrent(nullptr);
  }

  template <class T>
  T* Add(const char* name) {
    return engine.CreateGameObject(name)->AddComponent<T>();
  }

  std::unique_ptr<engine::PrefsStore> store;
  engine::LogCapture log;
};

}  // namespace services_testing
