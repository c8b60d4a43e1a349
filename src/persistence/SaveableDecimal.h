#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Decimal.h"
#include "platform/engine/Event.h"

// A persisted decimal counter (a world's coins) stored with encrypted key and value. Changes
// reach the store on the next frame, at most one write per frame however often it changes.
// A negative stored amount counts as unreadable: coins are never below 0.
class SaveableDecimal {
 public:
  // Raised with the new value after every change and after loading.
  engine::Event<engine::Decimal> onChanged;

  // Named "saveable" and not loaded until Init.
  SaveableDecimal() = default;
  // Names the counter and loads it.
  explicit SaveableDecimal(std::string name);
  SaveableDecimal(const SaveableDecimal&) = delete;
  SaveableDecimal& operator=(const SaveableDecimal&) = delete;

  // Names the counter and loads it; a save still pending for the old name is kept.
  void Init(std::string name);
  // Reads the stored value (0 when missing or unreadable) and raises onChanged.
  void Load();

  const engine::Decimal& count() const { return _state->count; }
  // Sets the value; when it differs, schedules the save and raises onChanged.
  void SetCount(const engine::Decimal& value);
  void Add(const engine::Decimal& toAdd);
  // Takes `consume` away and saves at once; false, changing nothing, when there is not enough.
  bool Consume(const engine::Decimal& consume);
  // Writes the value now.
  void Save() const;
  // Writes now a change whose save still waits for the next frame (no frame may follow a quit).
  void SavePending() const;

  // Stores Encrypt(value text) under Encrypt(key), without the facades' prefix.
  static void SetDecimal(std::string_view key, const engine::Decimal& value);
  // The stored value; defaultValue when missing, or when unreadable, not a number or negative
  // (then kept aside under its key + "_unreadable").
  static engine::Decimal GetDecimal(std::string_view key, const engine::Decimal& defaultValue);

 private:
  // Shared with a scheduled save, which writes whatever the counter holds when it runs,
  // even when the counter is gone by then.
  struct State {
    std::string name = "saveable";
    engine::Decimal count;
    bool pending = false;  // a change not written yet
  };

  void ScheduleSave();

  std::shared_ptr<State> _state = std::make_shared<State>();
  int64_t _frameLastSave = -1;  // the engine frame in which the last save was scheduled
};
