/*
 * Adds three advertising components to the scene from one settings section. State kept outside the
 * scene (the interval clock, the SDK settings, the installed-app list) is written first, so it is
 * in place when the components wake.
 */
#include "game/AdsBuilder.h"

#include "ads/AdsIntervals.h"
#include "game/wiring/AdsPauseRelay.h"
#include "platform/sdk/PackageManager.h"
#include "platform/sdk/ads/AdSdk.h"

namespace {

// A component set up from its settings before it wakes.
template <class T, class Settings>
engine::GameObject* AddConfigured(engine::Engine& engine, const char* name,
                                  const Settings& settings) {
  engine::GameObject* object = engine.CreateGameObject(name);
  // Inactive until configured, because waking is what would first put the settings to use.
  object->SetActive(false);
  // T must derive from Settings; the assignment replaces just that base part.
  static_cast<Settings&>(*object->AddComponent<T>()) = settings;
  object->SetActive(true);
  return object;
}

}  // namespace

void BuildAds(engine::Engine& engine, const AdsSectionSettings& settings) {
  AdNetworks::AdsIntervals::Reset();  // a new game paces its interstitials from its own start
  adsdk::AdSdk::Instance().settings() = settings.sdk;
  // A list that is already filled wins over the scene's.
  if (engine::PackageManager::Installed().empty())
    engine::PackageManager::SetInstalled(settings.installedApps);
  AddConfigured<AdNetworks::AdnetworksAppdependentInitializer>(
      engine, "AdnetworksAppdependentInitializer", settings.partners);
  AddConfigured<AdNetworks::AdNetworksManager>(engine, "AdNetworksManager", settings.manager)
      ->AddComponent<AdsPauseRelay>();
  AddConfigured<AdNetworks::AdsShowController>(engine, "AdsShowController",
                                               settings.showController);
}
