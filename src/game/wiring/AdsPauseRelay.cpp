/*
 * Passes the pause event of the ad networks manager on the same object to the game-wide one;
 * without a manager it logs a warning and relays nothing.
 */
#include "game/wiring/AdsPauseRelay.h"

#include "ads/AdNetworksManager.h"
#include "core/GameEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void AdsPauseRelay::Awake() {
  auto* manager = gameObject()->GetComponent<AdNetworks::AdNetworksManager>();
  if (!manager) {
    engine::Log::Warning("AdsPauseRelay: no ad networks manager beside it; ads pause nothing");
    return;
  }
  _relay = manager->onPauseForAds.Listen([] { GameEvents::onPauseForAds.Raise(); });
}
