#include "features/boosters/Booster.h"

#include "persistence/PlayerPrefsManager.h"
#include "persistence/PlayerPrefsManagerCached.h"
#include "platform/engine/Engine.h"

namespace {

engine::DateTime UtcNow() {
  return engine::Engine::Current()->clock().UtcNow();
}

}  // namespace

void Booster::Initialize(const std::string& worldName) {
  _worldName = worldName;
  _key = "booster_" + worldName + "_" + BoosterTypeName(_type);
  _keyTime = _key + "_time";
  _keyCooldown = _key + "_isCooldown";
  _isTimeEndCached = false;
}

engine::DateTime Booster::TimeNext() const {
  if (!_isTimeEndCached) {
    _timeEndCached = PlayerPrefsManager::GetDateTime(_keyTime);
    _isTimeEndCached = true;
  }
  return _timeEndCached;
}

void Booster::SetTimeNext(engine::DateTime value) {
  _timeEndCached = value;
  _isTimeEndCached = true;
  PlayerPrefsManager::SetDateTime(_keyTime, value);
  PlayerPrefsManager::Save();
}

bool Booster::isCooldown() const {
  return PlayerPrefsManagerCached::GetBool(_keyCooldown, true);
}

void Booster::SetIsCooldown(bool value) {
  PlayerPrefsManagerCached::SetBool(_keyCooldown, value);
}

bool Booster::IsActive() const {
  if (_key.empty()) return false;
  return TimeNext() > UtcNow() && !isCooldown();
}
