/*
 * Credits a field with what it would have produced during an absence: Simulate first drops crates
 * onto free places, then adds the items' income to the world's coins. AddCoins also uses up two
 * one-shot flags on the field, one that skips the coins and one that allows the popup request.
 */
#include "core/OfflineProgress.h"

#include <algorithm>
#include <cmath>

#include "core/DropRules.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/Log.h"

void OfflineProgress::Simulate(GameFieldController& field, engine::TimeSpan span) {
  if (span.TotalSeconds() < kMinSpanSeconds) return;
  SpawnBoxes(field, span);
  AddCoins(field, span);
}

int OfflineProgress::CratesFor(double seconds, float timeForBox, int freePlaces) {
  // The negated comparisons also reject NaN.
  if (!(timeForBox > 0) || !(seconds > 0) || freePlaces <= 0) return 0;
  // At 10 seconds per crate, 25 seconds give 2 crates and 35 give 4.
  const double crates = std::nearbyint(seconds / static_cast<double>(timeForBox));
  // The limit is applied in double before the cast, so a very long absence cannot overflow the
  // int.
  return static_cast<int>(std::min(crates, static_cast<double>(freePlaces)));
}

void OfflineProgress::SpawnBoxes(GameFieldController& field, engine::TimeSpan span) {
  const GameplayController* gameplay = field.gameplayController();
  if (!gameplay) return;
  const int crates =
      CratesFor(span.TotalSeconds(), gameplay->TimeForBoxCurrent(), field.FreeSpaceCount());
  for (int i = 0; i < crates; ++i) field.SpawnBoxRandom();
}

engine::Decimal OfflineProgress::ItemsIncome(const GameFieldController& field,
                                             engine::TimeSpan span) {
  engine::Decimal sum;
  for (const auto& item : field.Items)
    if (item && !item->gameObject()->isDestroyed()) sum += item->SimulateTime(span);
  return sum;
}

engine::Decimal OfflineProgress::AddCoins(GameFieldController& field, engine::TimeSpan span) {
  if (field.isPauseForAds) {
    // The flag covers a single call: this span earns no coins, though Simulate has already dropped
    // its crates.
    field.isPauseForAds = false;
    return {};
  }
  const double seconds = span.TotalSeconds();
  // Matters only to direct callers, since Simulate has already turned away anything under half a
  // second.
  if (seconds < static_cast<double>(kMinCoinsSpanSeconds)) return {};
  const engine::Decimal amount = ItemsIncome(field, span);
  GameplayController* gameplay = field.gameplayController();
  if (amount > engine::Decimal() && gameplay) gameplay->coins().Add(amount);
  if (!field.isShowReturningPopup) return amount;
  // Cleared before the check below, so a return too short or too poor for the popup uses up the
  // request as well.
  field.isShowReturningPopup = false;
  if (!IsPopupDue(field, amount, seconds)) return amount;
  engine::Log::Info("Offline earnings popup requested: " + amount.ToString() + " coins in " +
                    field.world());
  // Stored before the event is raised, so a handler already finds the amount in the list.
  field.offlineEarningsRequested.push_back(amount);
  GameEvents::onOfflineEarningsReady.Raise(field.world(), amount);
  return amount;
}

bool OfflineProgress::IsPopupDue(const GameFieldController& field, const engine::Decimal& amount,
                                 double seconds) {
  return amount >= engine::Decimal(1) &&
         seconds >= static_cast<double>(field.secondsToShowReturnPopupMin) &&
         DropRules::Current().IsReturningPopupAllowed();
}
