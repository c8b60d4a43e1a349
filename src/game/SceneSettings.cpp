/*
 * Turns the parsed scene description into a SceneSettings tree, with a from_json overload for each
 * settings struct it reads here. SceneSettingsOf default-constructs the root and passes it to the
 * root overload; reading a field of struct type leads into that struct's own overload, so control
 * descends along the nesting of the JSON. A typical overload wraps its object in a SettingsReader,
 * pairs key names with fields and closes with Done(), which has to come after the last key because
 * it judges the object by the keys named before it. The overloads share no state beyond the JSON
 * and the struct being filled, and failures leave as exceptions. The key strings are the contract
 * with the scene data: renaming a field is harmless, renaming a key is not.
 */
#include "game/SceneSettings.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "game/LookJson.h"
#include "game/SceneJson.h"
#include "game/SettingsReader.h"
#include "game/TutorialTipJson.h"

// The keys of each section, read over the section struct's defaults. Required() marks what the
// scene cannot do without.

using scene_json::Json;
using scene_json::SettingsReader;

// All five edges are required although the struct starts them at 0, so an edge forgotten in the
// scene is reported instead of quietly framing the field against the viewport's border.
void from_json(const Json& j, FieldAreaSettings& s) {
  SettingsReader read(j);
  read.Required("top", s.top).Required("bottom", s.bottom).Required("left", s.left);
  read.Required("right", s.right).Required("rightNone", s.rightNone).Done();
}

// The JSON is flat where the struct is nested: "transitionTime" sits beside "depth" in the scene
// but lands in the controller's own settings. The background is an optional, so leaving the key
// out stays distinguishable from giving black.
void from_json(const Json& j, CameraSettings& s) {
  SettingsReader read(j);
  read("orthographicSize", s.orthographicSize)("background", s.background)("depth", s.depth);
  read("transitionTime", s.controller.transitionTime).Required("fieldArea", s.fieldArea).Done();
}

// The three colours are required because their default is a bare Color{}, which is no usable tint;
// the size, scale and order have working defaults in the struct.
void from_json(const Json& j, PlaceSettings& s) {
  SettingsReader read(j);
  read("size", s.size).Required("color", s.color).Required("highlightColor", s.highlightColor);
  read.Required("boostedColor", s.boostedColor);
  read("tileScale", s.tileScale)("overlayOrder", s.overlayOrder).Done();
}

void from_json(const Json& j, CoinsTextSettings& s) {
  SettingsReader read(j);
  read("speed", s.effect.speed)("time", s.effect.time)("slowDownAt", s.effect.slowDownAt);
  read("fadeAt", s.effect.fadeAt)("height", s.height).Required("color", s.color);
  read("sortingOrder", s.sortingOrder).Done();
}

// Runs when an item template has a "cpsFall" section. The indicator colours are then required,
// while a scene that leaves the whole section out is not asked for them.
void from_json(const Json& j, CpsFallSettings& s) {
  SettingsReader read(j);
  read("timeToFallCpsMinutes", s.item.timeToFallCpsMinutes).Required("indicator", s.indicator);
  read("indicatorOffset", s.indicatorOffset)("indicatorSize", s.indicatorSize);
  read("indicatorOrder", s.indicatorOrder).Done();
}

// particlesTime is required because its struct default of 0 is just a placeholder, unlike the
// sizes, sounds and clips, whose initialisers are complete values that stay when their keys are
// missing. An absent "cpsFall" leaves the optional empty.
void from_json(const Json& j, ItemTemplateSettings& s) {
  SettingsReader read(j);
  read("size", s.size)("tickDelay", s.item.tickDelay).Required("particlesTime", s.particlesTime);
  read("sortingOrder", s.sortingOrder)("tickSound", s.tickSound);
  read("mergeClip", s.mergeClip)("tickClip", s.tickClip);
  read.Required("coinsText", s.coinsText)("cpsFall", s.cpsFall).Done();
}

// One flat section feeds three places: the modifier's settings, the particles' settings and the
// spark fields of the section itself. "speed" and "postDelay" belong to the particles,
// "effectDelay" to the modifier.
void from_json(const Json& j, DoublingSettings& s) {
  SettingsReader read(j);
  read("multiplier", s.modifier.effectMultiplier)("effectDelay", s.modifier._effectDelay);
  read("speed", s.particles.speed)("postDelay", s.particles.postDelay);
  read.Required("sparkColor", s.sparkColor)("sparkSize", s.sparkSize)("sparkOrder", s.sparkOrder);
  read.Done();
}

void from_json(const Json& j, CrateLookSettings& s) {
  SettingsReader read(j);
  read.Required("shape", s.shape).Required("color", s.color)("label", s.label).Done();
}

// The keys are not written out here but come from BoxView::TypeName for the entries of
// kCrateTypes, so adding a type to that array also makes its look a required key in the scene.
void from_json(const Json& j, CrateTypesSettings& s) {
  SettingsReader read(j);
  // The looks must exist before the loop, since each one is read in place through s.looks[i];
  // reserving capacity would not create the elements.
  s.looks.resize(std::size(kCrateTypes));
  // The index ties the two lists together: BoxMystery is kCrateTypes[2], so the look found under
  // its name goes to looks[2], whatever the order of the keys in the JSON. Code that looks up a
  // crate's look by position relies on this.
  for (size_t i = 0; i < s.looks.size(); ++i)
    read.Required(BoxView::TypeName(kCrateTypes[i]).c_str(), s.looks[i]);
  read.Done();
}

// The drop and shake values go to the BoxView's settings, the rest to the section. "types" is an
// object keyed by type name, handled by the CrateTypesSettings overload, not a list.
void from_json(const Json& j, CrateSettings& s) {
  SettingsReader read(j);
  read("dropTime", s.box.dropTime)("dropHeight", s.box.dropHeight);
  read("timeShake", s.box._timeShake)("dropCurve", s.box._curveDrop);
  read("size", s.size).Required("particlesTime", s.particlesTime)("sortingOrder", s.sortingOrder);
  read("spawnSound", s.spawnSound)("unpackSound", s.unpackSound)("shakeClip", s.shakeClip);
  read.Required("types", s.types).Done();
}

void from_json(const Json& j, GameplayControllerSettings& s) {
  SettingsReader read(j);
  read("timePerClick", s.timePerClick)("timeForBox", s.timeForBox)("maxLevel", s.MaxLevel);
  read.Done();
}

// All four values are required, so a world cannot fall back on built-in level requirements by
// leaving part of its levelling out.
void from_json(const Json& j, LevelingSettings& s) {
  SettingsReader read(j);
  read.Required("requirements", s._levelingRequirements);
  read.Required("increasingBase", s._levelingIncreasingBase);
  read.Required("increasingAdd", s._levelingIncreasingAdd);
  read.Required("increasingGrow", s._levelingIncreasingGrow).Done();
}

// color and cost are optionals, so a missing key and a zero are different things: "cost": 0 stores
// a cost of 0, while no "cost" leaves the optional empty and the price to be worked out later.
// isOverridePrice is read independently and is not checked against the presence of a cost.
void from_json(const Json& j, GradeSettings& s) {
  SettingsReader read(j);
  read.Required("name", s.name)("nameSubset", s.nameSubset).Required("shape", s.shape);
  read("color", s.color)("isOverridePrice", s.isOverridePrice)("cost", s.cost).Done();
}

// The subsets, price growth and cps values go to the controller's settings; firstCost, hueStart
// and the grades stay in the section, where they serve the grades that bring no cost or colour of
// their own.
void from_json(const Json& j, ItemsSettings& s) {
  ItemsControllerSettings& controller = s.controller;
  SettingsReader read(j);
  read("subsets", controller.subsets)("pricesGrowMultiplier", controller.pricesGrowMultiplier);
  read("cpsBase", controller.cpsBase)("cpsMultiplier", controller.cpsMultiplier);
  read("cpsAddBase", controller.cpsAddBase)("cpsAddAddition", controller.cpsAddAddition);
  read("firstCost", s.firstCost)("hueStart", s.hueStart).Required("grades", s.grades).Done();
}

// Three targets are filled from one flat object: the aligner, the controller and the section's
// itemKind. itemKind is taken as text and is not compared with the permitted names at this point.
// Note that "mysteryCurve" is the key of boxMysteryChanceCurve.
void from_json(const Json& j, FieldSettings& s) {
  GameFieldControllerSettings& controller = s.controller;
  SettingsReader read(j);
  read.Required("spacing", s.aligner.spacing);
  read("itemsHorizonatalMin", s.aligner.itemsHorizonatalMin);
  read("itemsHorizonatalMax", s.aligner.itemsHorizonatalMax);
  read("itemKind", s.itemKind)("defaultPlacesCount", controller.defaultPlacesCount);
  read("boxMysteryDropChance", controller.boxMysteryDropChance);
  read("mysteryCurve", controller.boxMysteryChanceCurve).Done();
}

void from_json(const Json& j, ShopControllerSettings& s) {
  SettingsReader read(j);
  read("itemAvailableToBuyOffset", s._itemAvailableToBuyOffset)("clipBuy", s._clipBuy).Done();
}

// Reached when a world has an "unlock" section; both values are then required, so a world button
// cannot exist without its level or the world it depends on.
void from_json(const Json& j, WorldButtonObjSettings& s) {
  SettingsReader read(j);
  read.Required("dependentWorld", s.dependentWorld);
  read.Required("availableFromLevel", s.availableFromLevel).Done();
}

// The type arrives as text in a local string and is translated after the other keys have been
// read, so s._type is written once a valid type is known. The two remote key names are stored as
// text beside the times they belong to.
void from_json(const Json& j, BoosterSettings& s) {
  SettingsReader read(j);
  std::string type;
  read.Required("type", type)("value", s._value)("canBuyMultipleTimes", s._isCanBuyMultipleTimes);
  read("maxBuyCount", s._maxBuyCount)("timeActive", s.timeActive)("timeCooldown", s.timeCooldown);
  read("timeMaxSeconds", s.timeMaxSeconds)("timeActiveRemoteKey", s.timeActiveRemoteKey);
  read("timeCooldownRemoteKey", s.timeCooldownRemoteKey).Done();
  // Translation waits until after Done(), so a missing type or a key problem in the section is
  // reported before an unknown type name is.
  const std::optional<BoosterType> parsed = BoosterTypeOf(type);
  // NONE is a value of the enum but not a booster a scene may ask for, so it is refused like an
  // unknown name. The empty optional is tested first, which keeps *parsed from being read when
  // there is nothing in it. The names in the message are written by hand and have to be extended
  // together with the enum.
  if (!parsed || *parsed == BoosterType::NONE)
    throw scene_json::SettingsError("type",
                                    "'" + type +
                                        "' is no booster type (CoinsPerSecond, FasterCrates, "
                                        "MoreMystery, BetterCrates, Autoplay)");
  s._type = *parsed;
}

// Each of the first four keys is a plain number in the JSON that fills the _value inside its
// booster's settings; the other fields of those settings keep their defaults and cannot be set
// from here.
void from_json(const Json& j, GlobalBoosterSettings& s) {
  SettingsReader read(j);
  read("fasterCrates", s.fasterCrates._value)("moreMystery", s.moreMystery._value);
  read("betterCrates", s.betterCrates._value)("specialOffer", s.specialOffer._value);
  read("specOfferBetterCrates", s._specOfferBetterCrates).Done();
}

void from_json(const Json& j, AchievementLevel& s) {
  SettingsReader read(j);
  read("name", s.name)("description", s.description);
  read.Required("requirements", s.requirements).Done();
}

// Works like the booster overload: the type is read as text and translated after Done(). The
// levels are required, and every entry goes through the AchievementLevel overload, which in turn
// insists on its requirements.
void from_json(const Json& j, AchievementSettings& s) {
  SettingsReader read(j);
  std::string type;
  read.Required("type", type)("rewardInitial", s.rewardInitial)("rewardAdd", s.rewardAdd);
  read("rewardInitialLevelGrow", s.rewardInitialLevelGrow).Required("levels", s._levels);
  read("isNeedToBeEqual", s.isNeedToBeEqual).Done();
  const std::optional<AchievementType> parsed = AchievementTypeNamed(type);
  // Here an empty result is the sole reason for refusal; there is no NONE value to exclude as
  // there is for boosters. The list of names in the message has to follow the names
  // AchievementTypeNamed accepts.
  if (!parsed)
    throw scene_json::SettingsError("type",
                                    "'" + type +
                                        "' is no achievement type (discover_gems, reach_level, "
                                        "buy_gems, merge_times, tap_crate_times, open_crates, "
                                        "open_mystery_boxes)");
  s._type = *parsed;
}

void from_json(const Json& j, BackdropSettings& s) {
  SettingsReader read(j);
  read("top", s.top)("bottom", s.bottom)("aspect", s.aspect)("sortingOrder", s.sortingOrder);
  read.Done();
}

// "achievements" is a plain list in the JSON, although the struct wraps it in the controller's
// settings, hence the doubled name. Required asks for the section, not for its contents: "shop":
// {} is enough, because both shop keys are optional, whereas "leveling": {} fails on its four
// required values. For the optionals, presence itself carries meaning: "backdrop": {} gives a
// backdrop with default values, no key gives none.
void from_json(const Json& j, WorldSectionSettings& s) {
  SettingsReader read(j);
  read.Required("name", s.name)("activeByDefault", s.settings.isActiveByDefault);
  read("locked", s.settings.isLocked)("music", s.settings.musicName);
  read("unlock", s.unlock).Required("gameplay", s.gameplay);
  read.Required("leveling", s.leveling).Required("items", s.items);
  read("achievements", s.achievements.achievements);
  read.Required("field", s.field).Required("shop", s.shop)("boosters", s.boosters);
  read("backdrop", s.backdrop).Done();
}

void from_json(const Json& j, TutorialSettings& s) {
  SettingsReader read(j);
  read.Required("tips", s.tips).Done();
}

void from_json(const Json& j, UiPalette& s) {
  SettingsReader read(j);
  read("gold", s.gold)("hand", s.hand)("confirm", s.confirm)("darkText", s.darkText).Done();
}

// The three motion values belong to the effect's settings, while size and sorting order are kept
// by the section for building its look.
void from_json(const Json& j, ExpTrailSettings& s) {
  SettingsReader read(j);
  read("speed", s.effect._speed)("timeStay", s.effect._timeStay);
  read("timeParticleWait", s.effect._timeParticleWait);
  read("size", s.size)("sortingOrder", s.sortingOrder).Done();
}

// The first five keys configure the panel component and the rest its look; both share one JSON
// object, so a new key must not clash with a name on either side.
void from_json(const Json& j, AutoplayPanelLook& s) {
  AutoplayButtonPanelSettings& panel = s.panel;
  SettingsReader read(j);
  read("rotMin", panel._rotMin)("rotMax", panel._rotMax)("rotation", panel._rotation);
  read("curveColor", panel._curveColor)("txtRecharging", panel._txtRecharging);
  read("glow", s.glow)("base", s.base)("fill", s.fill)("color", s.color);
  read("buttonGlow", s.buttonGlow)("ring", s.ring)("title", s.title)("startText", s.startText);
  read.Done();
}

// The hand time, the boost colours and the booster colours and caption go to the UI controller's
// settings; heights, bar parts and the nested trail and autoplay looks stay in the section.
// Nothing is required, so a partial "hud" changes just what it names.
void from_json(const Json& j, HudSettings& s) {
  UIControllerSettings& controller = s.controller;
  SettingsReader read(j);
  read("handTime", controller._handTime)("colorOnBoost", controller._colorOnBoost);
  read("colorNormal", controller._colorNormal)("sortingOrder", s.sortingOrder);
  read("boosterCooldown", controller._colorBoosterCooldown);
  read("boosterReady", controller._colorBoosterReady);
  read("boosterActive", controller._colorBoosterActive);
  read("boosterCaption", controller._boosterCaption);
  read("topBarHeight", s.topBarHeight)("bottomBarHeight", s.bottomBarHeight);
  read("bar", s.bar)("track", s.track)("green", s.green)("menu", s.menu)("shop", s.shop);
  read("badge", s.badge)("warning", s.warning)("starPulse", s.starPulse);
  read("expTrail", s.expTrail)("autoplay", s.autoplay).Done();
}

void from_json(const Json& j, PopupsSettings& s) {
  SettingsReader read(j);
  read("sortingOrder", s.sortingOrder)("dim", s.dim)("panel", s.panel)("close", s.close);
  read("spinSpeed", s.spinSpeed).Done();
}

void from_json(const Json& j, TutorialTipsSettings& s) {
  SettingsReader read(j);
  read("sortingOrder", s.sortingOrder)("dim", s.dim)("panel", s.panel);
  read("fontSize", s.fontSize)("tipHeight", s.tipHeight)("padding", s.padding);
  read("minWidth", s.minWidth).Done();
}

void from_json(const Json& j, MainUiSettings& s) {
  SettingsReader read(j);
  read("sortingOrder", s.sortingOrder)("buttonWidth", s.buttonWidth);
  read("buttonHeight", s.buttonHeight)("buttonGap", s.buttonGap);
  read("worldButton", s.worldButton)("curtain", s.curtain).Done();
}

void from_json(const Json& j, TransitionSettings& s) {
  SettingsReader read(j);
  read("sortingOrder", s.sortingOrder)("color", s.color)("timeShow", s.fader._timeShow);
  read("timeFade", s.fader._timeFade).Done();
}

// No part is required at this level or in the parts read above, so a scene can restyle a single
// colour, for example "ui": {"palette": {"gold": ...}}, and keep the defaults for everything else.
void from_json(const Json& j, UiSettings& s) {
  SettingsReader read(j);
  read("palette", s.palette)("hud", s.hud)("popups", s.popups)("tutorial", s.tutorial);
  read("mainUi", s.mainUi)("adBreak", s.adBreak)("transition", s.transition).Done();
}

// A default without its key could not be looked up and one without a value would say nothing, so
// both are required for each entry of "defaults".
void from_json(const Json& j, FirebaseRemoteDefaultData& s) {
  SettingsReader read(j);
  read.Required("key", s.key).Required("value", s.value).Done();
}

// "log" and "defaults" go to the controller, the other three to the service behind it; the split
// is invisible in the JSON.
void from_json(const Json& j, RemoteConfigSettings& s) {
  SettingsReader read(j);
  read("log", s.controller._isLog)("defaults", s.controller.defaultData);
  read("caFile", s.service.extraCaFile)("throttleSeconds", s.service.throttleSeconds);
  read("failingDependencyChecks", s.service.failingDependencyChecks).Done();
}

namespace adsdk {

// This overload has to live in the namespace of AdSdkSettings: the JSON library finds from_json by
// argument-dependent lookup, so one placed in the global namespace would not be found for this
// type. The same holds for the AdNetworks block below.
void from_json(const Json& j, AdSdkSettings& s) {
  SettingsReader read(j);
  read("fillRate", s.fillRate)("loadLatencySeconds", s.loadLatencySeconds);
  read("showFailure", s.showFailure)("rewardedSeconds", s.rewardedSeconds);
  read("interstitialSeconds", s.interstitialSeconds).Done();
}

}  // namespace adsdk

namespace AdNetworks {

// The position is a bare string, not an object, so there is no SettingsReader and no Done(). The
// comparison is exact: "Top" is refused. The function does not know under which key the value
// stands, so its message names just the expected words; a value that is not a string already fails
// in get<std::string>().
void from_json(const Json& j, Position& p) {
  const std::string edge = j.get<std::string>();
  if (edge != "top" && edge != "bottom")
    throw std::invalid_argument("\"top\" or \"bottom\" expected");
  // Testing for "top" alone is enough, because anything other than the two words has thrown by
  // now.
  p = edge == "top" ? Position::Top : Position::Bottom;
}

void from_json(const Json& j, AdsLoadingScreenRemoteTiming& s) {
  SettingsReader read(j);
  read("timing", s._timing)("isRemote", s._isRemote)("keyRemote", s._keyRemote).Done();
}

void from_json(const Json& j, AdsLoadingScreenTimings& s) {
  SettingsReader read(j);
  read("timeToShow", s._timeToShow)("startingCount", s._startingCount).Done();
}

// The colours, sizes and order go to the look, the timing values to the screen's behaviour. The
// "legacy" keys are a switch, its length in seconds and its number of ticks; they are read whether
// or not the switch is on.
void from_json(const Json& j, AdBreakScreenSettings& s) {
  SettingsReader read(j);
  read("sortingOrder", s.look.sortingOrder)("backdrop", s.look.backdrop);
  read("counter", s.look.counter)("text", s.look.text)("counterSize", s.look.counterSize);
  read("fontSize", s.look.fontSize)("timings", s.screen._timings);
  read("legacy", s.screen.isSetLegacy)("legacySeconds", s.screen._timeAdsBreakCounting);
  read("legacyTicks", s.screen._adsBreakCountingTicks)("stopTime", s.screen._isTimeStop).Done();
}

void from_json(const Json& j, BannerAdUnitSettings& s) {
  SettingsReader read(j);
  read("name", s._name)("identifier", s.identifier)("position", s.adPosition);
  read("showOnLoad", s.isShowOnLoad).Done();
}

// The keys of every full-screen unit.
static SettingsReader& ReadDelayedUnit(SettingsReader& read, AdUnitDelayedSettings& s) {
  // Takes the caller's reader and adds the shared keys to it. An interstitial's settings are
  // passed here as their AdUnitDelayedSettings base, so both kinds of unit keep the same key
  // names.
  read("name", s._name)("identifier", s.identifier)("adsBreakPopup", s._isShowAdsBreakPopup);
  // The reader is returned without Done(), so the caller can chain its own keys and close the
  // section itself. Closing it here would make "intervals" an unknown key for interstitials.
  return read("adsBreakCustomTimings", s._isAdsBreakCustomTimings)("adsBreakTimings",
                                                                   s._adsBreakTimings);
}

void from_json(const Json& j, AdUnitDelayedSettings& s) {
  SettingsReader read(j);
  ReadDelayedUnit(read, s).Done();
}

// Two parallel groups of three: a delay, a switch for taking it from the remote configuration and
// the remote key's name, first for the regular delay and then for the first one.
void from_json(const Json& j, IntervalsSettingData& s) {
  SettingsReader read(j);
  read("delay", s.delayBetweenAds)("remote", s.isRemote)("remoteKey", s.remoteKeyCustom);
  read("firstDelay", s.delayFirst)("firstRemote", s.isRemoteFirst);
  read("firstRemoteKey", s.remoteKeyFirstCustom).Done();
}

// Needed beside the base overload: without it an InterstitialAdUnitSettings would convert to its
// base and be read there, where "intervals" is not among the keys.
void from_json(const Json& j, InterstitialAdUnitSettings& s) {
  SettingsReader read(j);
  ReadDelayedUnit(read, s)("intervals", s.intervals).Done();
}

// The level, the count and the seconds are each paired with a "...Key" text naming a remote value.
// The short keys differ from the fields: "every" fills shopEveryOpenings and "minSeconds" fills
// shopTimeDelay.
void from_json(const Json& j, InterShowerSettings& s) {
  SettingsReader read(j);
  read("unit", s.interNameToShow)("world", s.ofWorld)("fromLevel", s.allowFromLevel);
  read("fromLevelKey", s.keyRemoteAllowFromLevel)("every", s.shopEveryOpenings);
  read("everyKey", s.keyRemoteCountRequired)("minSeconds", s.shopTimeDelay);
  read("minSecondsKey", s.keyRemoteTimeDelay).Done();
}

void from_json(const Json& j, AdsShowControllerSettings& s) {
  SettingsReader read(j);
  read("shopOpen", s.shopOpen)("worldSwitch", s.worldSwitch)("debugRewards", s.debugRewards);
  read.Done();
}

// The same two keys are read for three instantiations of AdUnitsSettings, and each needs its own
// overload. A new unit type needs another one here as well as a from_json for the unit itself.
void from_json(const Json& j, AdUnitsSettings<BannerAdUnitSettings>& s) {
  SettingsReader read(j);
  read("unit", s.unit)("custom", s.custom).Done();
}

void from_json(const Json& j, AdUnitsSettings<AdUnitDelayedSettings>& s) {
  SettingsReader read(j);
  read("unit", s.unit)("custom", s.custom).Done();
}

void from_json(const Json& j, AdUnitsSettings<InterstitialAdUnitSettings>& s) {
  SettingsReader read(j);
  read("unit", s.unit)("custom", s.custom).Done();
}

void from_json(const Json& j, AdsSettingsData& s) {
  SettingsReader read(j);
  read("banners", s.bannerUnits)("interstitials", s.interstitialUnits);
  read("rewarded", s.rewardedVideoUnits)("debug", s.isDebug).Done();
}

void from_json(const Json& j, NamedAdsSettingsData& s) {
  SettingsReader read(j);
  read.Required("name", s.name)("units", s.settings).Done();
}

void from_json(const Json& j, AdnetworksAppdependentInitializerSettings& s) {
  SettingsReader read(j);
  read("none", s.settingsNone)("tolvane", s.settingsTolvane)("merrowin", s.settingsMerrowin);
  read("both", s.settingsBoth).Done();
}

}  // namespace AdNetworks

// Back in the global namespace, where AdsSectionSettings lives. Most keys fill the manager through
// the short alias m; "units" becomes its default settings, while "partners" holds the alternatives
// and is read by the initializer settings' overload.
void from_json(const Json& j, AdsSectionSettings& s) {
  SettingsReader read(j);
  AdNetworks::AdNetworksManagerSettings& m = s.manager;
  read("googleAppId", m.googleAppId)("sdkKey", m.maxSdkKey)("units", m.settingsDefault);
  read("autoInitialize", m.autoInitialize)("showBannerOverlay", m.isShowBannerOverlay);
  read("showBannerOverlayAlways", m.isShowBannerOverlayAlways)("log", m._isLog);
  read("maxDebugging", m.isMaxDebugging)("partners", s.partners)("sdk", s.sdk);
  read("installedApps", s.installedApps)("showController", s.showController).Done();
}

// Only the clip is required: a sound may go without a name, and its volume and pitch fall back on
// the struct's defaults.
void from_json(const Json& j, SoundData& s) {
  SettingsReader read(j);
  read("name", s.name).Required("clip", s.clip)("volume", s.volume)("pitch", s.pitch).Done();
}

void from_json(const Json& j, AudioControllerSettings& s) {
  SettingsReader read(j);
  read("sounds", s._sounds)("music", s._music)("musicAutoPlay", s._musicAutoPlay);
  read("itemRevealNormal1", s._itemRevealNormal1)("itemRevealNormal2", s._itemRevealNormal2);
  read("itemRevealLong1", s._itemRevealLong1).Done();
}

void from_json(const Json& j, AutoMergeContollerSettings& s) {
  SettingsReader read(j);
  read("speedMerging", s.speedMerging)("mergingDelay", s.mergingDelay);
  read("clipEnableAutoplay", s.clipEnableAutoplay).Done();
}

// Keys left out keep the initialisers of ConsentSectionSettings, which differ from those of the
// bare component structs: the publisher id starts from GDPRConsent's default, and analytics start
// by respecting the consent.
void from_json(const Json& j, ConsentSectionSettings& s) {
  SettingsReader read(j);
  read("publisherId", s.consent.publisherID)("log", s.consent.isLog);
  read("analyticsLog", s.analytics._isLog)("analyticsIgnoresConsent", s.analytics.isIgnoreConsent);
  read("analyticsWaitsForRemoteServices", s.analyticsWaitsForRemoteServices);
  read("statisticsAddDays", s.statisticsAddDays).Done();
}

void from_json(const Json& j, ReportServerSettings& s) {
  SettingsReader read(j);
  read("baseAddress", s.baseAddress).Done();
}

// "log" and "ignoresConsent" configure the analytics part, the remaining keys the sender.
void from_json(const Json& j, NetworkStatsSectionSettings& s) {
  SettingsReader read(j);
  read("log", s.analytics._isLog)("ignoresConsent", s.analytics.isIgnoreConsent);
  read("cooldown", s.sender._cooldown)("ignoreOnCooldown", s.sender._isIgnoreOnCooldown);
  read("scoreMultiplier", s.sender._scoreMultiplier);
  read("customIdentifier", s.sender._identifierCustom).Done();
  // The flag has no key of its own but is derived from the text, so the two cannot disagree:
  // "customIdentifier": "abc" turns it on, an empty text turns it off. It must follow the reading
  // of the identifier, or it would reflect the default instead of the scene's value.
  s.sender._isCustomIdentifier = !s.sender._identifierCustom.empty();
}

void from_json(const Json& j, ZuFacebookLoginButtonSettings& s) {
  SettingsReader read(j);
  read("remoteStateDefault", s.remoteStateDefault).Done();
}

void from_json(const Json& j, RateUsPopupSettings& s) {
  SettingsReader read(j);
  read("showAfterEventCounted", s._showAfterEventCounted);
  read("secondsToNextShowing", s._secondsToNextShowing);
  read("saveEventCountingBetweenSessions", s._isSaveEventCountingBetweenSessions);
  read("triggerOnStart", s._isTriggerOnStart)("debug", s._isDebug)("log", s._isLog).Done();
}

void from_json(const Json& j, LogSenderSettings& s) {
  SettingsReader read(j);
  read("enableNotification", s.isEnableNotification)("notificationIcon", s.notificationIcon);
  read("combos", s.combos)("log", s._isLog).Done();
  // The range check runs after the whole section has been read and stops at the first negative
  // entry: [3, 0, 2] passes, [3, -1] is refused, and an empty list has nothing to check.
  for (int fingers : s.combos)
    if (fingers < 0) throw scene_json::SettingsError("combos", "finger counts are 0 or more");
}

// Eight sections are required: camera, place, item, doubling, crates, mergeSounds, tutorial and
// worlds. The others may be missing and then keep their structs' defaults. The order of the calls
// decides which of several mistakes is met first. A new section needs a field in SceneSettings, a
// key here before Done() and a from_json for its type.
void from_json(const Json& j, SceneSettings& s) {
  SettingsReader read(j);
  read.Required("camera", s.camera).Required("place", s.place).Required("item", s.item);
  read.Required("doubling", s.doubling).Required("crates", s.crates);
  read.Required("mergeSounds", s.mergeSounds)("mergeSoundLength", s.mergeSoundLength);
  read.Required("tutorial", s.tutorial).Required("worlds", s.worlds)("ui", s.ui)("look", s.look);
  read("globalBoosters", s.globalBoosters);
  read("autoMerge", s.autoMerge)("reportServer", s.reportServer)("networkStats", s.networkStats);
  read("rateUs", s.rateUs)("logSender", s.logSender);
  read("socialLogin", s.socialLogin);
  read("remoteConfig", s.remoteConfig)("ads", s.ads)("consent", s.consent)("audio", s.audio).Done();
}

namespace scene_json {

// Starts from a fully defaulted struct, which the readers then overwrite key by key. The
// unqualified call finds the root overload through the namespace of SceneSettings. If a reader
// throws, the half-filled local is discarded, so a caller gets a complete result or an exception.
SceneSettings SceneSettingsOf(const Json& scene) {
  SceneSettings settings;
  from_json(scene, settings);
  return settings;
}

}  // namespace scene_json
