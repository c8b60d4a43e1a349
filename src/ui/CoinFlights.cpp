/*
 * Turns item ticks into coin flights. While enabled it listens to the ticks of items, keeps those
 * of its own world, sizes each against the field's income and launches pooled coins within a
 * budget shared by the whole frame.
 */
#include "ui/CoinFlights.h"

#include <algorithm>
#include <cmath>

#include "art/FlyingCoin.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "kit/PoolManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// In front of the items and crates.
constexpr float kFlyingCoinDepth = -0.01f;

}  // namespace

int CoinFlights::CoinsFor(double amount, double fieldPerTick, const CoinFlightsSettings& s) {
  // Written as negations so that NaN also sends no coins.
  if (!(amount > 0) || !(fieldPerTick > 0)) return 0;
  const double share = std::min(amount / fieldPerTick, 1.0);
  if (share < s.minShare) return 0;
  // With minShare 0.15 and maxCoins 4, a share of 0.5 gives 0.41 here, then 1 + int(1.24 + 0.5) =
  // 2 coins.
  const double above = s.minShare < 1 ? (share - s.minShare) / (1 - s.minShare) : 1;
  return std::clamp(1 + static_cast<int>(above * (s.maxCoins - 1) + 0.5), 1,
                    std::max(1, s.maxCoins));
}

void CoinFlights::OnEnable() {
  engine::Ref<CoinFlights> self(this);
  _ticks = Item::OnItemTicked.Listen([self](const Item& item, double amount) {
    if (self) self->OnTick(item, amount);
  });
}

void CoinFlights::OnDisable() {
  _ticks.Reset();
}

void CoinFlights::OnTick(const Item& item, double amount) {
  if (item.world() != _world || !_coinTemplate) return;
  const GameFieldController* field = GameFieldController::GetInstance(_world);
  if (!field) return;
  // The field's income per second times this item's delay is what the field earns during one of
  // its ticks.
  const int coins = CoinsFor(amount, field->CoinsPerSecond() * item.tickDelay, *this);
  if (engine::Time::frameCount() != _frame) {
    _frame = engine::Time::frameCount();
    _launchedThisFrame = 0;
  }
  // Coins beyond the frame's budget are dropped, not queued for the next frame.
  const engine::Vec3 at = item.transform().position();
  for (int i = 0; i < coins && _launchedThisFrame < maxPerFrame; ++i, ++_launchedThisFrame)
    Launch({at.x, at.y, at.z + kFlyingCoinDepth}, spacing * static_cast<float>(i));
}

void CoinFlights::Launch(engine::Vec3 from, float delay) {
  FlyingCoin* coin = PoolManager::Get<FlyingCoin>(*_coinTemplate);
  if (!coin) return;
  coin->gameObject()->SetActive(true);
  engine::Ref<CoinFlights> self(this);
  // The target is passed as a function, not a point, so it can be worked out anew as the camera
  // moves; both callbacks check that this component still exists.
  coin->Launch(
      from, delay, [self, from] { return self ? self->CounterWorldPos(from.xy()) : from.xy(); },
      [self] {
        if (self && self->_counterPulse) self->_counterPulse->SetTrigger(self->pulseTrigger);
      });
}

engine::Vec2 CoinFlights::CounterWorldPos(engine::Vec2 fallback) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !_counter) return fallback;
  const engine::Vec2 screen = _counter->screenRect().center();
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}
