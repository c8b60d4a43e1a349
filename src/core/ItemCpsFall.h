#pragma once

#include <vector>

#include "core/Item.h"
#include "platform/engine/DateTime.h"
#include "platform/render/Sprite.h"

// What the scene sets on every item whose income falls.
struct ItemCpsFallSettings {
  // Minutes after creation at which the income halves.
  int timeToFallCpsMinutes = 2;
};

// An item whose income halves timeToFallCpsMinutes after it was created, also while the game is
// closed. An indicator, the sprite renderer of its child named "FallIndicator", shows how far the
// fall has come, from fresh to fallen.
class ItemCpsFall : public Item, public ItemCpsFallSettings {
 public:
  static constexpr const char* key_modifier = "cps_fall";
  static constexpr const char* kFallIndicatorName = "FallIndicator";
  // A fall level treated as complete.
  static constexpr float _MAX_VALUE_THRESHOLD = 0.99999f;
  // Seconds between two checks of the fall.
  static constexpr float kCheckDelay = 0.5f;

  // Made by the scene: the indicator's pictures, from fresh to fallen.
  std::vector<engine::Sprite> _spritesEffectFall;

  ItemCpsFall() = default;
  // A copy finds its own indicator when it is created; only the settings are copied.
  ItemCpsFall(const ItemCpsFall& other);

  // When the item was created (UTC); set with the grade.
  engine::DateTime CreatingTime() const { return _creatingTime; }
  // Restores the creation time (a loaded item) and checks the fall again.
  void SetCreatingTime(engine::DateTime creatingTime);
  // Seconds since creation over the fall time; 1 or more means fallen.
  float CurrentFallLevel() const;
  // Applies the fall: the "cps_fall" multiplier and the indicator's picture.
  void CheckCpsFall();
  // The indicator picture shown now; -1 for none.
  int spriteIdNow() const { return _spriteIdNow; }

  void SetGrade(int grade) override;
  // {"grade":N,"CreatingTime":TICKS}: the grade and the creation time as a tick count.
  std::string GetSaveData() const override;
  // Sets the grade, then restores the creation time and checks the fall again.
  bool LoadFromJson(std::string_view json, std::string* error) override;
  // The share of the span before the fall counts fully, the rest half.
  double GetAdditionalMultipliers(engine::TimeSpan span) const override;

  void Awake() override;
  void Update() override;

 private:
  engine::TimeSpan FallTime() const;
  int IndicatorIndex() const;
  void ShowIndicator(int index);

  engine::Ref<engine::SpriteRenderer> _rendererEffectFall;
  engine::DateTime _creatingTime;
  int _spriteIdNow = -1;
  float _timer = 0;
  float _prevModifier = -1;
  float _nextModifier = 0;
  float _currentFall = -1;
  int _spriteTarget = 0;
};
