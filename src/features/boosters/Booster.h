#pragma once

#include <string>

#include "features/boosters/BoosterType.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

// What the scene sets on each booster of a world.
struct BoosterSettings {
  BoosterType _type = BoosterType::NONE;
  // The multiplier while active.
  float _value = 2;
  // An active booster may be activated again to extend it.
  bool _isCanBuyMultipleTimes = false;
  // The cap of the activation counter.
  int _maxBuyCount = 5;
  // Seconds of the active period and of the cooldown.
  float timeActive = 60;
  float timeCooldown = 180;
  // The cap of the active time left, in seconds; 0 or less means the active period is the cap.
  int timeMaxSeconds = 0;
  // Remote values that take the place of timeActive / timeCooldown when not empty.
  std::string timeActiveRemoteKey;
  std::string timeCooldownRemoteKey;
};

// A timed advantage of one world. It cycles cooldown -> ready -> active -> cooldown; its end time,
// cooldown flag and activation count live in the preference store, so the cycle continues across
// restarts and while the game is closed. Its owner steps it every frame.
class Booster : public BoosterSettings {
 public:
  // Seconds between state checks, and the stagger between the checks of consecutive boosters.
  static constexpr float kUpdateDelay = 0.15f;
  static constexpr float kTimerOffsetStep = 0.0125f;
  // The stagger the next booster to initialise starts with.
  static inline float timerOffset = 0;

  Booster() = default;
  Booster(BoosterType type, float value);
  explicit Booster(const BoosterSettings& settings) : BoosterSettings(settings) {}

  // Names the stored keys after the world and the type, bounds a stored state that cannot be
  // and starts a fresh cooldown when the stored period is over; once, from the owning controller.
  void Initialize(const std::string& worldName);
  // The frame's step: a state check every kUpdateDelay seconds while its world is shown.
  void Step(float deltaTime);
  // Starts a cooldown once the active period is over, and tells OnStateChanged what changed.
  void CheckState();
  // One activation, after a rewarded video: starts a ready booster, extends an active one that
  // may be extended (never beyond TimeMax from now) and counts it; otherwise nothing.
  void Activate();

  BoosterType Type() const { return _type; }
  float Value() const { return _value; }
  bool IsCanBuyMultipleTimes() const { return _isCanBuyMultipleTimes; }
  const std::string& world() const { return _worldName; }
  const std::string& key() const { return _key; }

  // Activations in the current active period, stored; never more than _maxBuyCount.
  int BuyCounter() const;
  void SetBuyCounter(int value);
  // Whether the stored period is a cooldown; missing reads as (TimeCooldown() > 0).
  bool isCooldown() const;
  void SetIsCooldown(bool value);
  // In its cooldown, and the cooldown is over.
  bool IsReady() const;
  // The stored period lies ahead and is not a cooldown; never before Initialize.
  bool IsActive() const;

  // The effective durations in seconds: the remote value when a key is set, read once.
  float TimeActive() const;
  float TimeCooldown() const;
  // timeMaxSeconds when above 0, else TimeActive().
  float TimeMax() const;

  // The end of the current active period or cooldown, read once from the store; missing reads
  // as the moment of the read. Setting it stores it and saves the store at once.
  engine::DateTime TimeNext() const;
  void SetTimeNext(engine::DateTime value);
  // TimeNext from now; negative once passed.
  engine::TimeSpan TimeRemaining() const;
  // TimeRemaining in whole seconds, halves to even.
  double SecondsRemaining() const;
  // Seconds of the current phase gone by.
  double TimeSeconds() const;
  // 0..1: how far the cooldown has run, or how much of the active time is left.
  float Progress() const;
  // The end of the active period running now or of the last one this run saw end; the minimum
  // date when it knows of none.
  engine::DateTime ActiveUntil() const;

  // Raised by a state check that sees the state change.
  engine::Event<> OnStateChanged;

 private:
  struct Observed {
    bool isCooldown = false;
    bool isReady = false;
    bool isActive = false;
    bool operator==(const Observed&) const = default;
  };

  Observed Observe() const;
  void StartCooldown();
  void StartOrExtend();
  // Bounds an end time further ahead than the current phase can last (the clock was set back).
  void BoundTimeNext();
  engine::DateTime ReadTimeNext() const;
  float EffectiveDuration(const std::string& remoteKey, float field, float& cache) const;

  std::string _worldName;
  std::string _key;
  std::string _keyTime;
  std::string _keyCount;
  std::string _keyCooldown;
  // The preference cache's cell of _keyCooldown, asked many times a frame.
  mutable const bool* _cooldownCell = nullptr;
  float timer = 0;
  Observed _observed;
  mutable float _TimeActive = -1;
  mutable float _TimeCooldown = -1;
  mutable bool _isTimeEndCached = false;
  mutable engine::DateTime _timeEndCached;
  engine::DateTime _lastActiveEnd;
};
