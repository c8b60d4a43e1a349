/*
 * Keeps one world's coins and experience in saveable values created on first use, and works the
 * level out from the experience total each time it is asked, so no separate level can drift from
 * it. Awake loads both values and looks up the field. After that UpdateEverytime advances the
 * crate timer while the field has free space, and taps push the same timer forward. Losing focus,
 * pausing and quitting write out a coin save that is still waiting.
 */
#include "core/GameplayController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CrateOdds.h"
#include "core/DropRules.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

// The subscription captures the world's name by value, so the callback does not depend on this
// controller still existing.
SaveableDecimal& GameplayController::coins() const {
  if (_coins) return *_coins;
  _coins = std::make_shared<SaveableDecimal>(world() + "_coins");
  // Announced from here on: the amount just read from the store is no change.
  _coins->onChanged.Subscribe([world = world()](const engine::Decimal& coins) {
    GameEvents::onCoinsChanged.Raise(world, coins);
  });
  return *_coins;
}

SaveableInt& GameplayController::exp() const {
  if (!_exp) _exp = std::make_shared<SaveableInt>(world() + "_exp");
  return *_exp;
}

int GameplayController::expTotal() const {
  return exp().count();
}

int GameplayController::levelCurrent() const {
  return _leveling.CountLevelForExp(expTotal());
}

int GameplayController::expCurrent() const {
  return _leveling.CountExpOnLevel(expTotal());
}

int GameplayController::expNeeded() const {
  return GetExpForLeveling(levelCurrent());
}

// A level that needs no experience counts as complete, which also avoids a division by zero.
float GameplayController::expProgress() const {
  if (IsMaxLevel()) return 1;
  const int needed = expNeeded();
  return needed > 0 ? static_cast<float>(expCurrent()) / static_cast<float>(needed) : 1;
}

bool GameplayController::IsMaxLevel() const {
  return levelCurrent() >= MaxLevel - 1;
}

float GameplayController::TimeForBoxCurrent() const {
  return TimeForBoxDividedBy(CrateOdds::For(world()).CrateTimeDivisor());
}

float GameplayController::TimeForBoxInForce() const {
  return TimeForBoxDividedBy(CrateOdds::For(world()).CrateTimeDivisorInForce());
}

// With a base of 10 seconds, a divisor of 2 gives 5 seconds and a divisor of 0 leaves 10.
float GameplayController::TimeForBoxDividedBy(float divisor) const {
  // A factor of 0 or below is a configuration fault; the base time keeps the timer finite.
  return divisor > 0 ? timeForBox / divisor : timeForBox;
}

float GameplayController::TimerBoxProgress() const {
  const float t = TimeForBoxCurrent();
  return t > 0 ? _timerBox / t : 1;
}

// With 10 seconds needed and 3.5 on the timer, 6.5 remain and the result is 6.
int GameplayController::TimerBoxRemainingInt() const {
  return static_cast<int>(std::nearbyint(TimeForBoxCurrent() - _timerBox));
}

void GameplayController::ClickBox() {
  if (!_gfc) return;
  OnBoxClicked.Raise();
  // On a full field the tap has already reached OnBoxClicked, but it neither counts as a crate tap
  // nor moves the timer.
  if (!HasFreeSpace()) return;
  GameEvents::onCrateButtonTapped.Raise(world());
  _timerBox = std::min(_timerBox + timePerClick, TimeForBoxCurrent());
}

// The levels before and after the addition are compared, so a gain that crosses several levels
// raises each event once, with the final level.
void GameplayController::AddExp(int addExp) {
  if (IsMaxLevel()) return;
  const int levelBefore = levelCurrent();
  exp().Add(addExp);
  const int level = levelCurrent();
  if (level <= levelBefore) return;
  engine::Log::Info("NEW LEVEL");
  OnNewLevel.Raise();
  GameEvents::onLevelUp.Raise(world(), level);
}

void GameplayController::AddCoins(int amount) {
  coins().Add(engine::Decimal(amount));
}

void GameplayController::Awake() {
  WorldControllerBase::Awake();
  // Returning here keeps a duplicate from loading the saved values a second time.
  if (GetInstance(world()) != this) return;  // a duplicate, on its way out
  coins();
  exp();
  _gfc = gameFieldController();
}

void GameplayController::UpdateEverytime() {
  IncrementTimer();
}

// Tests the pointer instead of calling coins(), so a balance that was never used is not loaded
// just to be saved.
void GameplayController::OnApplicationFocus(bool focus) {
  if (!focus && _coins) _coins->SavePending();
}

void GameplayController::OnApplicationPause(bool pause) {
  if (pause && _coins) _coins->SavePending();
}

void GameplayController::OnApplicationQuit() {
  WorldControllerBase::OnApplicationQuit();
  if (_coins) _coins->SavePending();
}

void GameplayController::IncrementTimer() {
  // Until the field is found the timer stands still; counting starts on a later call.
  if (!_gfc) {
    _gfc = gameFieldController();
    return;
  }
  if (!gameObject()->activeInHierarchy()) return;
  if (isCheckTutor) {
    const DropRules::TimerGate gate = DropRules::Current().CrateTimerGate();
    if (gate == DropRules::TimerGate::RunForGood) {
      isCheckTutor = false;
    } else if (gate == DropRules::TimerGate::Hold) {
      return;
    }
  }
  const float t = TimeForBoxCurrent();
  // A full timer stops here until it is reset, so OnBoxReady is not raised again on every frame.
  if (t <= _timerBox || !HasFreeSpace()) return;
  _timerBox += engine::Time::deltaTime();
  if (_timerBox < t) return;
  // Drops the overshoot: 10.02 of 10 seconds becomes 10, which keeps the progress at 1.
  _timerBox = t;
  OnBoxReady.Raise();
}

bool GameplayController::HasFreeSpace() const {
  return _gfc && _gfc->HasFreeSpace();
}
