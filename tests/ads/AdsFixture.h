#pragma once

#include <memory>
#include <string>

#include "ads/AdBreakScreen.h"
#include "ads/AdNetworksHelper.h"
#include "ads/AdNetworksManager.h"
#include "ads/AdsIntervals.h"
#include "ads/Placements.h"
#include "platform/engine/Log.h"
#include "platform/sdk/PackageManager.h"
#include "platform/sdk/ads/AdSdk.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace ads_testing {

// An engine with an in-memory store, a freshly configured ad SDK stepped after every frame, and
// the advertising layer's process-wide answers back to their neutral ones.
class AdsFixture : public testing_support::EngineTest {
 protected:
  AdsFixture() : store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(store.get());
    adsdk::AdSdk::Instance().Configure(sdk, 7);
    AdNetworks::Placements::Clear();
    AdNetworks::AdsIntervals::Reset();
    AdNetworks::AdNetworksHelper::SetReachability(nullptr);
    engine::PackageManager::SetInstalled({});
  }
  ~AdsFixture() override {
    AdNetworks::AdBreakScreen::Set(nullptr);
    AdNetworks::AdNetworksHelper::SetReachability(nullptr);
    engine::PrefsStore::SetCurrent(nullptr);
  }

  // A manager in the scene with these default settings; it starts by itself unless told not to.
  AdNetworks::AdNetworksManager* AddManager(const AdNetworks::AdsSettingsData& settings,
                                            bool autoInitialize = true) {
    AdNetworks::AdNetworksManagerSettings managerSettings;
    managerSettings.settingsDefault = settings;
    managerSettings.autoInitialize = autoInitialize;
    return AddManager(managerSettings);
  }
  // A manager in the scene set up with these settings before it wakes.
  AdNetworks::AdNetworksManager* AddManager(const AdNetworks::AdNetworksManagerSettings& settings) {
    engine::GameObject* object = engine.CreateGameObject("AdNetworksManager");
    object->SetActive(false);
    manager = object->AddComponent<AdNetworks::AdNetworksManager>();
    static_cast<AdNetworks::AdNetworksManagerSettings&>(*manager) = settings;
    object->SetActive(true);
    return manager;
  }
  // Frames of dt real seconds, each followed by the SDK's step.
  void Frames(int count, float dt = 1.f / 60.f) {
    for (int i = 0; i < count; ++i) {
      Frame(dt);
      adsdk::AdSdk::Instance().Step(dt);
    }
  }
  void Seconds(float seconds, float dt = 0.1f) {
    Frames(static_cast<int>(seconds / dt + 0.5f), dt);
  }
  // Frames until the manager has initialised its units.
  void UntilInitialized() {
    for (int i = 0; i < 600 && !manager->IsInitialized(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsInitialized());
  }
  // One unit of each kind with the given ids, as the default units.
  static AdNetworks::AdsSettingsData Units(const std::string& banner, const std::string& inter,
                                           const std::string& rewarded) {
    AdNetworks::AdsSettingsData data;
    data.bannerUnits.unit.identifier = banner;
    data.interstitialUnits.unit.identifier = inter;
    data.rewardedVideoUnits.unit.identifier = rewarded;
    return data;
  }

  adsdk::AdSdkSettings sdk;
  std::unique_ptr<engine::PrefsStore> store;
  engine::LogCapture log;
  AdNetworks::AdNetworksManager* manager = nullptr;
};

}  // namespace ads_testing
