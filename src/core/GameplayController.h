#pragma once

#include <memory>

#include "core/Leveling.h"
#include "core/WorldControllerBase.h"
#include "platform/engine/Event.h"

class GameFieldController;
class SaveableDecimal;
class SaveableInt;

// What the scene sets on a world's crate timer and level cap.
struct GameplayControllerSettings {
  // Timer seconds added by one tap on the crate button.
  float timePerClick = 1;
  // Base time for one crate, in seconds.
  float timeForBox = 10;
  // The level cap: the highest level is MaxLevel - 1.
  int MaxLevel = 35;
};

// The economy state of one world: coins, experience and the level derived from it, and the crate
// timer that fills until a crate may drop.
class GameplayController : public WorldControllerBase<GameplayController>,
                           public GameplayControllerSettings {
 public:
  Leveling _leveling;
  // Raised when the crate timer becomes full.
  engine::Event<> OnBoxReady;
  // Raised once after experience raised the level, by one level or more.
  engine::Event<> OnNewLevel;
  // While true, the drop rules are asked every frame whether the crate timer runs.
  bool isCheckTutor = true;
  // Raised on every tap on the crate button.
  engine::Event<> OnBoxClicked;

  // The crate timer in seconds; not persisted.
  float TimerBox() const { return _timerBox; }
  void SetTimerBox(float seconds) { _timerBox = seconds; }

  // The world's persisted coin balance and experience total, loaded on first use.
  SaveableDecimal& coins() const;
  SaveableInt& exp() const;

  int expTotal() const;
  // The level reached with expTotal, counted from 0.
  int levelCurrent() const;
  // Experience gathered within the current level.
  int expCurrent() const;
  // Experience the current level needs.
  int expNeeded() const;
  // 0..1 within the current level; 1 at the highest level.
  float expProgress() const;
  bool IsMaxLevel() const;

  // The crate time divided by the world's crate odds (CrateOdds::CrateTimeDivisor).
  float TimeForBoxCurrent() const;
  // The same from what already lives: asking creates nothing.
  float TimeForBoxInForce() const;
  float TimerBoxProgress() const;
  // Whole seconds left on the crate timer, halves to even.
  int TimerBoxRemainingInt() const;
  bool IsBoxReady() const { return _timerBox <= 0; }

  // A tap on the crate button.
  void ClickBox();
  void ResetTimer() { _timerBox = 0; }
  int GetExpForLeveling(int level) const { return _leveling.GetExpForLeveling(level); }
  // Adds experience; may raise the level (and OnNewLevel once). Ignored at the highest level.
  void AddExp(int addExp);
  void AddCoins(int amount);

  void Awake() override;
  void UpdateEverytime() override;
  // The coins shown are the coins stored: no frame may follow these to run a waiting save.
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

 private:
  float TimeForBoxDividedBy(float divisor) const;
  void IncrementTimer();
  bool HasFreeSpace() const;

  float _timerBox = 0;
  mutable std::shared_ptr<SaveableDecimal> _coins;
  mutable std::shared_ptr<SaveableInt> _exp;
  engine::Ref<GameFieldController> _gfc;
};
