/*
 * Picks a set of ad settings by which of two partner apps are installed and starts the manager
 * with it. Start subscribes to the consent answer, each answer runs Initialize, and a delayed
 * Check asks again which settings fit. The built containers are kept, because that check compares
 * settings by address.
 */
#include "ads/AdnetworksAppdependentInitializer.h"

#include "ads/AdNetworksManager.h"
#include "ads/AppInstallChecker.h"
#include "kit/Coroutines.h"
#include "platform/engine/Log.h"
#include "services/GDPRConsent.h"

namespace AdNetworks {

namespace {
constexpr int kWrongSettingsLines = 20;
}  // namespace

void AdnetworksAppdependentInitializer::Log(const std::string& msg) {
  engine::Log::Info("###AdnetwInitializer: " + msg);
}

const AdnetworksSettingContainer* AdnetworksAppdependentInitializer::Container(
    std::optional<AdnetworksSettingContainer>& built,
    const std::optional<NamedAdsSettingsData>& data) {
  if (!data) return nullptr;
  // Built once and reused: a fresh AdsSettings on each call would have a new address, and Check
  // would report an error even for the right choice.
  if (!built)
    built = AdnetworksSettingContainer{data->name, std::make_shared<AdsSettings>(data->settings)};
  return &*built;
}

const AdnetworksSettingContainer* AdnetworksAppdependentInitializer::SettingsToInit() {
  const bool tolvane = AppInstallChecker::CheckAppInstallation(PACKAGE_TOLVANE);
  const bool merrowin = AppInstallChecker::CheckAppInstallation(PACKAGE_MERROWIN);
  // The pair must be tested first, or the Tolvane case would also take the devices that have both
  // apps.
  if (tolvane && merrowin) return Container(_settingsBoth, settingsBoth);
  if (tolvane) return Container(_settingsTolvane, settingsTolvane);
  if (merrowin) return Container(_settingsMerrowin, settingsMerrowin);
  return Container(_settingsNone, settingsNone);
}

// Falls back to the manager's defaults just as Initialize does, so both arrive at the same object
// for the same installed apps.
std::shared_ptr<AdsSettings> AdnetworksAppdependentInitializer::Expected() {
  const AdnetworksSettingContainer* container = SettingsToInit();
  if (container) return container->settings;
  AdNetworksManager* manager = AdNetworksManager::instance();
  return manager ? manager->SettingsDefault() : nullptr;
}

void AdnetworksAppdependentInitializer::Start() {
  _adsConsent = GDPRConsent::OnAdsConsent.Listen([this](bool consent) { Initialize(consent); });
}

void AdnetworksAppdependentInitializer::Initialize(bool consent) {
  AdNetworksManager* manager = AdNetworksManager::instance();
  if (!manager) return;
  const AdnetworksSettingContainer* container = SettingsToInit();
  if (container) {
    Log("Init with " + container->name);
    manager->Initialize(container->settings, consent);
  } else {
    Log("Init with default settings");
    manager->Initialize(manager->SettingsDefault(), consent);
  }
  Coroutines::ActionDelayed(
      [self = engine::Ref<AdnetworksAppdependentInitializer>(this)] {
        if (self) self->Check();
      },
      kCheckDelay);
}

// The installed apps are queried afresh, so installing or removing one during the delay can also
// end in the error lines.
void AdnetworksAppdependentInitializer::Check() {
  const std::shared_ptr<AdsSettings> expected = Expected();
  AdNetworksManager* manager = AdNetworksManager::TryInstance();
  if (manager && expected.get() == manager->adUnitsCurrent()) {
    Log("check OK");
    return;
  }
  for (int i = 0; i < kWrongSettingsLines; ++i)
    engine::Log::Error("ADNETWORKS INITED WITH WRONG SETTINGS");
}

}  // namespace AdNetworks
