#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdsSettings.h"
#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"

namespace AdNetworks {

// What the scene says of one named set of settings.
struct NamedAdsSettingsData {
  std::string name;
  AdsSettingsData settings;
};

struct AdnetworksAppdependentInitializerSettings {
  // Each may be left out: the manager's default settings serve then.
  std::optional<NamedAdsSettingsData> settingsNone, settingsTolvane, settingsMerrowin, settingsBoth;
};

// Starts the manager, whenever the advertising consent is answered, with the settings that fit the
// partner apps installed beside the game, and checks the choice again 5 s later.
class AdnetworksAppdependentInitializer : public SingletonMono<AdnetworksAppdependentInitializer>,
                                          public AdnetworksAppdependentInitializerSettings {
 public:
  static constexpr const char* PACKAGE_MERROWIN = "com.merrowin.app";
  static constexpr const char* PACKAGE_TOLVANE = "com.quillhaven.tallowreach";
  static constexpr float kCheckDelay = 5.f;

  AdnetworksAppdependentInitializer() = default;
  AdnetworksAppdependentInitializer(const AdnetworksAppdependentInitializer& other)
      : SingletonMono<AdnetworksAppdependentInitializer>(other),
        AdnetworksAppdependentInitializerSettings(other) {}

  // Listens to the player's advertising answer.
  void Start() override;
  // The consent handler.
  void Initialize(bool consent);
  // The container for the installed partner apps, or none.
  const AdnetworksSettingContainer* SettingsToInit();
  void Check();
  static void Log(const std::string& msg);

 private:
  const AdnetworksSettingContainer* Container(std::optional<AdnetworksSettingContainer>& built,
                                              const std::optional<NamedAdsSettingsData>& data);
  std::shared_ptr<AdsSettings> Expected();

  std::optional<AdnetworksSettingContainer> _settingsNone, _settingsTolvane, _settingsMerrowin,
      _settingsBoth;
  engine::Subscription _adsConsent;
};

}  // namespace AdNetworks
