#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"
#include "platform/ui/RectTransform.h"

class Item;

// What the scene sets on the coins that fly to the HUD's counter.
struct CoinFlightsSettings {
  // A tick sends coins when it brings at least this share of what the whole field earns per tick;
  // the share's rise from there to all of it sends from one coin up to maxCoins.
  float minShare = 0.15f;
  int maxCoins = 4;
  // At most this many coins start in one frame; the others of the frame are left out.
  int maxPerFrame = 3;
  // Seconds between the coins of one tick.
  float spacing = 0.08f;
  // The counter's pulse as a coin arrives (a trigger of its animator).
  std::string pulseTrigger = "pulse";
};

// Sends coins from its world's items to the HUD's coin counter on their bigger ticks: copies of
// the coin template from its pool (kit/PoolManager), a few per tick and capped per frame, each
// flying on scaled time and pulsing the counter as it lands.
class CoinFlights : public engine::Component, public CoinFlightsSettings {
 public:
  std::string _world;
  // A coin: a sprite renderer and a FlyingCoin.
  engine::Ref<engine::GameObject> _coinTemplate;
  // The counter the coins fly to, and its animator.
  engine::Ref<engine::RectTransform> _counter;
  engine::Ref<engine::Animator> _counterPulse;

  // How many coins a tick of `amount` sends when the field earns `fieldPerTick` each tick.
  static int CoinsFor(double amount, double fieldPerTick, const CoinFlightsSettings& settings);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTick(const Item& item, double amount);
  void Launch(engine::Vec3 from, float delay);
  // The counter's middle in world space, or `fallback` without a camera.
  engine::Vec2 CounterWorldPos(engine::Vec2 fallback) const;

  engine::Subscription _ticks;
  int64_t _frame = -1;
  int _launchedThisFrame = 0;
};
