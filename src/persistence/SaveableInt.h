#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"

// A persisted 32-bit counter (a world's experience) stored with encrypted key and value. Every
// change is written at once.
class SaveableInt {
 public:
  // Raised with the new value after every change and after loading.
  engine::Event<int> onChanged;

  // Named "saveable" and not loaded until Init.
  SaveableInt() = default;
  // Names the counter and loads it.
  explicit SaveableInt(std::string name);
  SaveableInt(const SaveableInt&) = delete;
  SaveableInt& operator=(const SaveableInt&) = delete;

  void Init(std::string name);
  // Reads the stored value (0 when missing or unreadable) and raises onChanged.
  void Load();

  int count() const { return _count; }
  // Sets the value; when it differs, writes it and raises onChanged.
  void SetCount(int value);
  // Adds, stopping at the int range (with a warning) instead of wrapping around.
  void Add(int toAdd);
  // Takes `consume` away; false, changing nothing, when there is not enough.
  bool Consume(int consume);
  // Writes the value now.
  void Save() const;

  // Stores Encrypt(value text) under Encrypt(key), without the facades' prefix.
  static void Setint(std::string_view key, int value);
  // The stored value; defaultValue when missing, or when unreadable or not a whole number (then
  // kept aside under its key + "_unreadable").
  static int Getint(std::string_view key, int defaultValue);

 private:
  void SetCountWithin(long long value);

  std::string _name = "saveable";
  int _count = 0;
};
