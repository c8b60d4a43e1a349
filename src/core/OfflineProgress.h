#pragma once

#include "platform/engine/Decimal.h"
#include "platform/engine/TimeSpan.h"

class GameFieldController;

// The accounting of a world's time away, as if its field had kept working: crates by the crate
// time, coins by the items' offline income, and the returning popup after a real absence. All of
// it is by formula, so a week costs what a minute does.
class OfflineProgress {
 public:
  // Shorter absences are ignored altogether.
  static constexpr double kMinSpanSeconds = 0.5;
  // Shorter absences grant no coins.
  static constexpr float kMinCoinsSpanSeconds = 0.2f;

  // Crates and coins for the span.
  static void Simulate(GameFieldController& field, engine::TimeSpan span);
  // Drops one timer crate per crate time of the span, at most one per free place.
  static void SpawnBoxes(GameFieldController& field, engine::TimeSpan span);
  // Grants the items' income for the span and asks for the returning popup when due; the coins
  // granted.
  static engine::Decimal AddCoins(GameFieldController& field, engine::TimeSpan span);
  // The sum of the items' offline income for the span.
  static engine::Decimal ItemsIncome(const GameFieldController& field, engine::TimeSpan span);
  // seconds ÷ timeForBox rounded half to even, at most freePlaces; none without a crate time.
  static int CratesFor(double seconds, float timeForBox, int freePlaces);

 private:
  static bool IsPopupDue(const GameFieldController& field, const engine::Decimal& amount,
                         double seconds);
};
