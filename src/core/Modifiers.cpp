/*
 * Stores multipliers by identifier and keeps their product cached, recomputing it on each set, or
 * on the first read when nothing was set yet.
 */
#include "core/Modifiers.h"

void Modifiers::SetModifier(const std::string& id, float mod) {
  _modifiers[id] = mod;
  SetModifiersMultiplier(GetModifiersAll());
  // Raised after the cache is refreshed, so subscribers already read the new product.
  onChanged.Raise();
}

float Modifiers::ModifiersMultiplier() const {
  if (!_isModifierSet) {
    _modifiersMultiplier = GetModifiersAll();
    _isModifierSet = true;
  }
  return _modifiersMultiplier;
}

void Modifiers::SetModifiersMultiplier(float value) {
  _modifiersMultiplier = value;
  _isModifierSet = true;
}

float Modifiers::GetModifier(const std::string& id) const {
  auto found = _modifiers.find(id);
  return found == _modifiers.end() ? VALUE_DEFAULT : found->second;
}

float Modifiers::GetModifiersAll() const {
  float product = 1;
  for (const auto& [id, mod] : _modifiers) product *= mod;
  return product;
}
