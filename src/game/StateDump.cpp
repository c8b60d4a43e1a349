/*
 * Builds one JSON object out of the live game by asking the controllers and the dump functions of
 * the other features. DumpGameState is the entry: it writes the global values and calls DumpWorld
 * for each name given, which in turn calls DumpPlace for the places of that world's field. Objects
 * keep the order in which keys are inserted, so the order of the statements is the order of the
 * output. Controllers that do not exist lead to null, false or left-out keys, not to an error.
 */
#include "game/StateDump.h"

#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "features/tutorial/TutorialController.h"
#include "features/worlds/World.h"
#include "game/AchievementStateDump.h"
#include "game/AdStateDump.h"
#include "game/AudioStateDump.h"
#include "game/AutoplayStateDump.h"
#include "game/BoosterStateDump.h"
#include "game/ConsentStateDump.h"
#include "game/GaidStateDump.h"
#include "game/RateUsStateDump.h"
#include "game/ReportsStateDump.h"
#include "game/RewardStateDump.h"
#include "game/ShopStateDump.h"
#include "game/SocialLoginStateDump.h"
#include "game/UiStateDump.h"
#include "game/VpnStateDump.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"
#include "platform/engine/GameObject.h"
#include "services/FirebaseInitializer.h"
#include "services/FirebaseRemoteConfigController.h"

namespace {

// An item is looked for before a crate, so a place that had both would report the item. An empty
// place gives null, which keeps its position in the array.
nlohmann::ordered_json DumpPlace(const Place& place) {
  if (const Item* item = place.GetItem())
    return nlohmann::ordered_json{{"item", item->Grade()}, {"multiplier", item->MultiplierPlace()}};
  if (const BoxView* box = place.GetBox())
    return nlohmann::ordered_json{
        {"crate",
         {{"type", BoxView::TypeName(box->boxType())}, {"grade", box->itemGradeInside()}}}};
  return nullptr;
}

// The two controllers are looked up separately, and the keys of one that is missing are left out,
// so a reader has to test for "coins" or "places" before using them. The entries from "freeGift"
// on are written in either case.
nlohmann::ordered_json DumpWorld(const std::string& name) {
  nlohmann::ordered_json world;
  const GameplayController* gameplay = GameplayController::GetInstance(name);
  const GameFieldController* field = GameFieldController::GetInstance(name);
  if (gameplay) {
    // The amount goes out as text, not as a JSON number.
    world["coins"] = gameplay->coins().count().ToString();
    world["exp"] = gameplay->expTotal();
    world["level"] = gameplay->levelCurrent();
    world["timerBox"] = gameplay->TimerBox();
    world["timeForBox"] = gameplay->TimeForBoxInForce();
  }
  if (field) {
    world["coinsPerSecond"] = field->CoinsPerSecond();
    world["freePlaces"] = field->FreeSpaceCount();
    world["maxGradeMerged"] = field->MaxItemGradeMerged();
    // Made an array explicitly, because a default JSON value is null; a field without places thus
    // gives [].
    nlohmann::ordered_json places = nlohmann::ordered_json::array();
    // Null entries are skipped, so later places move up: with a null at index 1, the place at
    // index 2 comes out at position 1.
    for (const auto& place : field->Places)
      if (place) places.push_back(DumpPlace(*place));
    world["places"] = std::move(places);
  }
  world["freeGift"] = DumpFreeGift(name);
  world["autoplay"] = DumpAutoplay(name);
  world["boosters"] = DumpBoosters(name);
  world["shop"] = DumpShop(name);
  world["achievements"] = DumpAchievements(name);
  return world;
}

// The returning popups the fields asked for, world by world.
nlohmann::ordered_json DumpOfflineEarningsRequests(const std::vector<std::string>& worldNames) {
  // Starts as an array so that no requests at all read as [] and not as null.
  nlohmann::ordered_json requests = nlohmann::ordered_json::array();
  for (const std::string& name : worldNames)
    if (const GameFieldController* field = GameFieldController::GetInstance(name))
      for (const engine::Decimal& amount : field->offlineEarningsRequested)
        requests.push_back({{"amount", amount.ToString()}, {"world", name}});
  return requests;
}

// The step whose tip is shown, or null.
nlohmann::ordered_json DumpTutorialTip() {
  const TutorialController* tutorial = TutorialController::TryInstance();
  if (!tutorial) return nullptr;
  // _steps and _map are parallel lists, and the loop ends with the shorter one. The first active
  // tip wins, and its mapped value is returned, not its position: if _steps[1] is active, the
  // result is _map[1].
  for (size_t i = 0; i < tutorial->_steps.size() && i < tutorial->_map.size(); ++i)
    if (tutorial->_steps[i] && tutorial->_steps[i]->activeInHierarchy()) return tutorial->_map[i];
  return nullptr;
}

// Whether the remote services are ready and the remote values have been loaded.
nlohmann::ordered_json DumpRemoteConfig() {
  const FirebaseInitializer* initializer = FirebaseInitializer::TryInstance();
  const FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  // A service without an instance counts as false, so both keys are present in every dump.
  return nlohmann::ordered_json{
      {"initialized", initializer && initializer->isFirebaseInitialized()},
      {"updated", remote && remote->isUpdated()}};
}

}  // namespace

nlohmann::ordered_json DumpGameState(const std::vector<std::string>& worldNames) {
  nlohmann::ordered_json dump;
  // The current world is asked for only when at least one world is registered; otherwise "shown"
  // is an empty string.
  const World* shown = World::worlds().empty() ? nullptr : World::CurrentWorld();
  dump["shown"] = shown ? shown->world() : "";
  dump["tutorialStep"] = TutorialController::Step();
  dump["tutorialTip"] = DumpTutorialTip();
  // This becomes an object with the first name, so an empty list of names leaves "worlds" null. A
  // repeated name writes the same key again and appears once.
  nlohmann::ordered_json worlds;
  for (const std::string& name : worldNames) worlds[name] = DumpWorld(name);
  dump["worlds"] = std::move(worlds);
  dump["popups"] = DumpPopups();
  dump["rewardPopup"] = DumpRewardPopup();
  dump["hud"] = DumpHud();
  dump["dialog"] = DumpDialog();
  dump["offlineEarningsRequested"] = DumpOfflineEarningsRequests(worldNames);
  dump["settings"] = DumpSettings();
  dump["audio"] = DumpAudio();
  dump["remoteConfig"] = DumpRemoteConfig();
  dump["ad"] = DumpAdInFront();
  dump["banner"] = DumpBanner();
  dump["adUnits"] = DumpAdUnits();
  dump["consent"] = DumpConsent();
  dump["analytics"] = DumpAnalytics();
  dump["gaid"] = DumpGaid();
  dump["rateUs"] = DumpRateUs();
  dump["logSender"] = DumpLogSender();
  dump["reports"] = DumpReports();
  dump["socialLogin"] = DumpSocialLogin();
  dump["vpn"] = DumpVpn();
  dump["adIntervals"] = DumpAdIntervals();
  return dump;
}
