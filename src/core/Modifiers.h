#pragma once

#include <map>
#include <string>

#include "platform/engine/Event.h"

// Named multipliers and their product, cached until the next change. Every place owns one: the
// multipliers it gives to the item standing on it.
class Modifiers {
 public:
  // The value of an identifier that was never set.
  static constexpr float VALUE_DEFAULT = 1;

  // Raised after every SetModifier, also when the value did not change.
  engine::Event<> onChanged;

  // Sets or replaces the multiplier `id`.
  void SetModifier(const std::string& id, float mod);
  // Sets the multiplier `id` back to 1.
  void ResetModifier(const std::string& id) { SetModifier(id, VALUE_DEFAULT); }
  // The cached product of all multipliers.
  float ModifiersMultiplier() const;
  void SetModifiersMultiplier(float value);
  // The multiplier `id`, or 1 when missing.
  float GetModifier(const std::string& id) const;
  // The product of all multipliers, 1 when there are none.
  float GetModifiersAll() const;

 private:
  std::map<std::string, float, std::less<>> _modifiers;
  mutable float _modifiersMultiplier = 0;
  mutable bool _isModifierSet = false;
};
