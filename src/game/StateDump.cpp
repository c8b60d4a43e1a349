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
#include "game/RewardStateDump.h"
#include "game/ShopStateDump.h"
#include "game/UiStateDump.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"
#include "platform/engine/GameObject.h"
#include "services/FirebaseInitializer.h"
#include "services/FirebaseRemoteConfigController.h"

namespace {

using Json = nlohmann::ordered_json;

Json DumpPlace(const Place& place) {
  if (const Item* item = place.GetItem())
    return Json{{"item", item->Grade()}, {"multiplier", item->MultiplierPlace()}};
  if (const BoxView* box = place.GetBox())
    return Json{{"crate",
                 {{"type", BoxView::TypeName(box->boxType())}, {"grade", box->itemGradeInside()}}}};
  return nullptr;
}

Json DumpWorld(const std::string& name) {
  Json world;
  const GameplayController* gameplay = GameplayController::GetInstance(name);
  const GameFieldController* field = GameFieldController::GetInstance(name);
  if (gameplay) {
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
    Json places = Json::array();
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
Json DumpOfflineEarningsRequests(const std::vector<std::string>& worldNames) {
  Json requests = Json::array();
  for (const std::string& name : worldNames)
    if (const GameFieldController* field = GameFieldController::GetInstance(name))
      for (const engine::Decimal& amount : field->offlineEarningsRequested)
        requests.push_back({{"amount", amount.ToString()}, {"world", name}});
  return requests;
}

// The step whose tip is shown, or null.
Json DumpTutorialTip() {
  const TutorialController* tutorial = TutorialController::TryInstance();
  if (!tutorial) return nullptr;
  for (size_t i = 0; i < tutorial->_steps.size() && i < tutorial->_map.size(); ++i)
    if (tutorial->_steps[i] && tutorial->_steps[i]->activeInHierarchy()) return tutorial->_map[i];
  return nullptr;
}

// Whether the remote services are ready and the remote values have been loaded.
Json DumpRemoteConfig() {
  const FirebaseInitializer* initializer = FirebaseInitializer::TryInstance();
  const FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  return Json{{"initialized", initializer && initializer->isFirebaseInitialized()},
              {"updated", remote && remote->isUpdated()}};
}

}  // namespace

nlohmann::ordered_json DumpGameState(const std::vector<std::string>& worldNames) {
  Json dump;
  const World* shown = World::worlds().empty() ? nullptr : World::CurrentWorld();
  dump["shown"] = shown ? shown->world() : "";
  dump["tutorialStep"] = TutorialController::Step();
  dump["tutorialTip"] = DumpTutorialTip();
  Json worlds;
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
  dump["adIntervals"] = DumpAdIntervals();
  return dump;
}
