/*
 * Combines a world's timed boosters with the process-wide permanent ones into factors for crates
 * and coins. A booster or global controller that is absent contributes the neutral value, 1 in a
 * product and 0 in a sum, so callers need no checks of their own. Only the instance registered for
 * the world initialises its boosters and answers for that world.
 */
#include "features/boosters/BoostersController.h"

#include <algorithm>

#include "features/boosters/GlobalBoosterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

Booster* BoostersController::GetBooster(BoosterType type) {
  auto found = std::find_if(_boosters.begin(), _boosters.end(),
                            [type](const Booster& b) { return b.Type() == type; });
  // Points into _boosters, so adding or removing elements there can leave the pointer dangling.
  return found == _boosters.end() ? nullptr : &*found;
}

const Booster* BoostersController::GetBooster(BoosterType type) const {
  // Casting const away lets both overloads share one search, which changes nothing; the result
  // leaves as const again.
  return const_cast<BoostersController*>(this)->GetBooster(type);
}

float BoostersController::GetMultiplierCurrent(BoosterType type) const {
  const Booster* booster = GetBooster(type);
  return booster && booster->IsActive() ? booster->Value() : 1;
}

float BoostersController::MysteryChance(float fieldChance) const {
  const GlobalBoosterController* global = GlobalBoosterController::instance();
  const Booster* booster = GetBooster(BoosterType::MoreMystery);
  // The factors multiply: a field chance of 0.1 with a permanent 2 and a booster value of 3 gives
  // 0.6.
  return fieldChance * (global ? global->MoreMystery().ValueCurrent() : 1) *
         (booster ? booster->Value() : 1);
}

int BoostersController::ExtraGrades() const {
  const GlobalBoosterController* global = GlobalBoosterController::instance();
  const Booster* booster = GetBooster(BoosterType::BetterCrates);
  // The permanent boost adds a single grade once its value reaches 1, however large it is. With a
  // value of 2, a special offer of 5 and 3 activations the result is 1 + 5 + 3 = 9.
  const int permanent = global ? (global->BetterCrates().ValueCurrent() >= 1 ? 1 : 0) +
                                     global->SpecOfferBetterCrates()
                               : 0;
  return permanent + (booster ? booster->BuyCounter() : 0);
}

float BoostersController::CrateTimeDivisor() const {
  return CrateTimeDivisorWith(GlobalBoosterController::instance());
}

float BoostersController::CrateTimeDivisorInForce() const {
  return CrateTimeDivisorWith(GlobalBoosterController::TryInstance());
}

float BoostersController::CrateTimeDivisorWith(const GlobalBoosterController* global) const {
  const float permanent = global ? global->FasterCrates().ValueCurrent() : 1;
  return GetMultiplierCurrent(BoosterType::FasterCrates) * permanent;
}

double BoostersController::CoinFactor() const {
  return GetMultiplierCurrent(BoosterType::CoinsPerSecond);
}

double BoostersController::CoinFactorOver(engine::TimeSpan span) const {
  const Booster* booster = GetBooster(BoosterType::CoinsPerSecond);
  const double seconds = span.TotalSeconds();
  // Written as a negated comparison so that NaN is turned away as well as zero and negative spans;
  // the division below needs a positive length.
  if (!booster || !(seconds > 0)) return 1;
  // The absence is taken to end now, so its start lies one span back.
  const engine::DateTime start = engine::Engine::Current()->clock().UtcNow() - span;
  const engine::DateTime activeUntil = booster->ActiveUntil();
  if (activeUntil <= start) return 1;
  // A booster still running now would cover more than the absence, so its share is capped at the
  // whole of it. For 100 seconds with 25 covered and a value of 2, the factor is (75 + 25 * 2) /
  // 100 = 1.25.
  const double boosted = std::min(seconds, (activeUntil - start).TotalSeconds());
  return (seconds - boosted + boosted * booster->Value()) / seconds;
}

void BoostersController::Awake() {
  WorldControllerBase::Awake();
  if (GetInstance(world()) != this) return;  // a duplicate, on its way out
  for (Booster& booster : _boosters) booster.Initialize(world());
}

void BoostersController::Update() {
  const float dt = engine::Time::deltaTime();
  for (Booster& booster : _boosters) booster.Step(dt);
}

void BoostersController::InstanceSet() {
  WorldControllerBase::InstanceSet();
  // A duplicate must not replace the registered instance as the world's source of odds and
  // autoplay state.
  if (GetInstance(world()) != this) return;
  CrateOdds::Set(world(), this, this);
  AutoplayState::Set(world(), this, this);
}

bool BoostersController::IsAutoplayReady() const {
  const Booster* autoplay = GetBooster(BoosterType::Autoplay);
  return autoplay && autoplay->IsReady();
}

bool BoostersController::IsAutoplayActive() const {
  const Booster* autoplay = GetBooster(BoosterType::Autoplay);
  return autoplay && autoplay->IsActive();
}
