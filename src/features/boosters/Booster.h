#pragma once

#include <string>

#include "features/boosters/BoosterType.h"
#include "platform/engine/DateTime.h"

// A timed advantage of one world, configured on the world's GameplayController. Its end time and
// cooldown flag live in the preference store, so the cycle continues across restarts.
class Booster {
 public:
  Booster() = default;
  Booster(BoosterType type, float value) : _type(type), _value(value) {}

  // Names the stored keys after the world and the type; once, from the owning controller.
  void Initialize(const std::string& worldName);

  BoosterType Type() const { return _type; }
  // The multiplier while active.
  float Value() const { return _value; }
  // The stored end of the current active period or cooldown, read once; missing reads as the
  // moment of the read.
  engine::DateTime TimeNext() const;
  void SetTimeNext(engine::DateTime value);
  // Whether the stored period is a cooldown; missing reads as true (a cooldown is configured).
  bool isCooldown() const;
  void SetIsCooldown(bool value);
  // The stored period lies ahead and is not a cooldown; never before Initialize.
  bool IsActive() const;

  const std::string& key() const { return _key; }

  BoosterType _type = BoosterType::NONE;
  float _value = 2;

 private:
  std::string _worldName;
  std::string _key;
  std::string _keyTime;
  std::string _keyCooldown;
  mutable bool _isTimeEndCached = false;
  mutable engine::DateTime _timeEndCached;
};
