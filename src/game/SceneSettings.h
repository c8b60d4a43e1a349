#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdBreakScreenBuilder.h"
#include "ads/AdNetworksManager.h"
#include "ads/AdnetworksAppdependentInitializer.h"
#include "ads/AdsShowController.h"
#include "core/AudioController.h"
#include "core/BoxView.h"
#include "core/CameraController.h"
#include "core/GameFieldAligner.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/ItemCpsFall.h"
#include "core/ItemsController.h"
#include "core/Leveling.h"
#include "core/ModifierTopItemDoublingCps.h"
#include "core/MovingParticleEffect.h"
#include "core/TextFloatingEffect.h"
#include "features/achievements/AchievementsController.h"
#include "features/boosters/AutoMergeContoller.h"
#include "features/boosters/Booster.h"
#include "features/boosters/GlobalBoosterController.h"
#include "features/shop/ShopController.h"
#include "features/worlds/World.h"
#include "features/worlds/WorldButtonObj.h"
#include "game/LookSettings.h"
#include "game/ReportServerSetup.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/SpriteShape.h"
#include "platform/sdk/ads/AdSdkSettings.h"
#include "platform/sdk/remote/RemoteConfigService.h"
#include "services/FirebaseRemoteConfigController.h"
#include "services/GDPRConsent.h"
#include "services/GdprDependAnalyticsService.h"
#include "services/LogSenderController.h"
#include "services/NetworkStatsSender.h"
#include "services/RateUsPopupController.h"
#include "services/ZuFacebookLoginButton.h"
#include "ui/BackdropBuilder.h"
#include "ui/HudBuilder.h"
#include "ui/MainUiBuilder.h"
#include "ui/PopupsBuilder.h"
#include "ui/TransitionBuilder.h"
#include "ui/TutorialBuilder.h"
#include "ui/TutorialTip.h"
#include "ui/UiPalette.h"

// The scene description (data/scene.json), section by section. Each section's struct holds its
// defaults; a component's own settings struct sits inside the section that sets it. Sizes are in
// world units, sorting orders are those of the sprite renderers, sounds are a clip name and length.

// The crate types in the order of their templates; "types" has one look per type, by name.
inline constexpr BoxView::BoxType kCrateTypes[] = {
    BoxView::BoxType::Box,     BoxView::BoxType::BoxGift,          BoxView::BoxType::BoxMystery,
    BoxView::BoxType::BoxShop, BoxView::BoxType::BoxRewardedVideo, BoxView::BoxType::BetterBox};

// The screen area the field is framed in, as viewport fractions: "right" while the world buttons
// show, "rightNone" without them.
struct FieldAreaSettings {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
  float rightNone = 0;
};

struct CameraSettings {
  CameraControllerSettings controller;
  float orthographicSize = 6;
  // The camera's own background colour when not given.
  std::optional<engine::Color> background;
  // The camera's distance in front of the scene (its z position).
  float depth = -10;
  FieldAreaSettings fieldArea;
};

struct PlaceSettings {
  float size = 1.8f;
  engine::Color color{};
  engine::Color highlightColor{};
  engine::Color boostedColor{};
  // The tile's share of the place's size, and the sorting order of the tints drawn over it.
  float tileScale = 0.94f;
  int overlayOrder = 1;
};

struct CoinsTextSettings {
  TextFloatingEffectSettings effect;
  float height = 0.4f;
  engine::Color color{};
  int sortingOrder = 200;
};

struct CpsFallSettings {
  ItemCpsFallSettings item;
  // The indicator's colours from fresh to fallen.
  std::vector<engine::Color> indicator;
  // The indicator's distance from the item's middle towards its top right corner, and its size,
  // both as shares of the item's size; its sorting order.
  float indicatorOffset = 0.38f;
  float indicatorSize = 0.22f;
  int indicatorOrder = 11;
};

struct ItemTemplateSettings {
  ItemSettings item;
  float size = 1.45f;
  float particlesTime = 0;
  int sortingOrder = 10;
  engine::AudioClip tickSound{"item_tick", 0.1f};
  engine::AnimationClip mergeClip{.name = Item::ANIM_MERGE, .duration = 0.25f, .scaleFrom = 1.3f};
  engine::AnimationClip tickClip{.name = Item::ANIM_TICK, .duration = 0.15f, .scaleFrom = 1.08f};
  CoinsTextSettings coinsText;
  // Needed by a world whose items are ItemCpsFall.
  std::optional<CpsFallSettings> cpsFall;
};

struct DoublingSettings {
  ModifierTopItemDoublingCpsSettings modifier;
  MovingParticleEffectSettings particles;
  engine::Color sparkColor{};
  float sparkSize = 0.3f;
  int sparkOrder = 150;
};

struct CrateLookSettings {
  engine::SpriteShape shape = engine::SpriteShape::RoundedRect;
  engine::Color color{};
  std::string label;
};

// One look per crate type, in the order of kCrateTypes.
struct CrateTypesSettings {
  std::vector<CrateLookSettings> looks;
};

struct CrateSettings {
  BoxViewSettings box;
  float size = 1.5f;
  float particlesTime = 0;
  int sortingOrder = 20;
  engine::AudioClip spawnSound{"crate_spawn", 0.3f};
  engine::AudioClip unpackSound{"crate_unpack", 0.3f};
  engine::AnimationClip shakeClip{
      .name = BoxView::kShakeTrigger, .duration = 0.4f, .wobbleDegrees = 12};
  CrateTypesSettings types;
};

struct GradeSettings {
  std::string name;
  std::string nameSubset;
  engine::SpriteShape shape = engine::SpriteShape::Circle;
  // Without a colour the grade gets one from the world's hue; without a cost, grade 0 costs the
  // world's firstCost and the others derive theirs.
  std::optional<engine::Color> color;
  bool isOverridePrice = false;
  std::optional<double> cost;
};

struct ItemsSettings {
  ItemsControllerSettings controller;
  double firstCost = 100;
  float hueStart = 0;
  std::vector<GradeSettings> grades;
};

struct FieldSettings {
  GameFieldControllerSettings controller;
  GameFieldAlignerSettings aligner;
  // "Item" or "ItemCpsFall".
  std::string itemKind = "Item";
};

struct WorldSectionSettings {
  std::string name;
  WorldSettings settings;
  // When the world's button shows; a world without one has no world button.
  std::optional<WorldButtonObjSettings> unlock;
  GameplayControllerSettings gameplay;
  LevelingSettings leveling;
  ItemsSettings items;
  FieldSettings field;
  ShopControllerSettings shop;
  // The world's achievements, in the popup's order; none when left out.
  AchievementsControllerSettings achievements;
  // The world's timed boosters, in order.
  std::vector<BoosterSettings> boosters;
  // The picture behind the world's field; none when left out.
  std::optional<BackdropSettings> backdrop;
};

struct TutorialSettings {
  std::vector<TutorialTip> tips;
};

// The look of the interface; every part of it may be left out.
struct UiSettings {
  UiPalette palette;
  HudSettings hud;
  PopupsSettings popups;
  TutorialTipsSettings tutorial;
  MainUiSettings mainUi;
  AdNetworks::AdBreakScreenSettings adBreak;
  TransitionSettings transition;
};

// The remote configuration: the controller's defaults and log switch, and the service's settings
// (its source comes from the command line).
struct RemoteConfigSettings {
  FirebaseRemoteConfigSettings controller;
  engine::RemoteConfigServiceSettings service;
};

// The advertising layer: the manager with its default units, and the settings chosen by the
// partner apps installed beside the game.
struct AdsSectionSettings {
  AdNetworks::AdNetworksManagerSettings manager;
  AdNetworks::AdnetworksAppdependentInitializerSettings partners;
  // How the stand-in ad SDK serves its house ads.
  adsdk::AdSdkSettings sdk;
  // The partner apps installed beside the game when --installed-apps names none.
  std::vector<std::string> installedApps;
  // The game's entry to advertising: the triggers of interstitials, the debug switch.
  AdNetworks::AdsShowControllerSettings showController;
};

// The privacy consent and the analytics that wait for it.
struct ConsentSectionSettings {
  GDPRConsentSettings consent{.publisherID = GDPRConsent::PUBLISHER_ID_DEFAULT};
  // The analytics service's events: queued until the player's analytics answer.
  GdprDependAnalyticsSettings analytics{.isIgnoreConsent = false};
  // The events also wait for the remote services.
  bool analyticsWaitsForRemoteServices = true;
  // Whole days added to the session statistics' clocks (testing).
  int statisticsAddDays = 0;
};

// The progress reports to the reporting server.
struct NetworkStatsSectionSettings {
  GdprDependAnalyticsSettings analytics;
  NetworkStatsSettings sender;
};

struct SceneSettings {
  CameraSettings camera;
  PlaceSettings place;
  ItemTemplateSettings item;
  DoublingSettings doubling;
  CrateSettings crates;
  std::vector<std::string> mergeSounds;
  float mergeSoundLength = 0.4f;
  TutorialSettings tutorial;
  std::vector<WorldSectionSettings> worlds;
  GlobalBoosterSettings globalBoosters;
  UiSettings ui;
  LookSettings look;
  RemoteConfigSettings remoteConfig;
  AdsSectionSettings ads;
  ConsentSectionSettings consent;
  ReportServerSettings reportServer;
  NetworkStatsSectionSettings networkStats;
  RateUsPopupSettings rateUs;
  LogSenderSettings logSender;
  ZuFacebookLoginButtonSettings socialLogin;
  AutoMergeContollerSettings autoMerge;
  AudioControllerSettings audio;
};

namespace scene_json {

// The whole description, every level checked: throws a SettingsError naming the key path of the
// first value that cannot be used or of the first key no setting knows.
SceneSettings SceneSettingsOf(const nlohmann::json& scene);

}  // namespace scene_json
