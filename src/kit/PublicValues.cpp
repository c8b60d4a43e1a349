/*
 * Holds the tables behind PublicValues: set values, defaults and producers, under one mutex. The
 * templates in the header choose the table and check the type, while the functions here lock, look
 * up and hand out copies, so no reference into a table outlives the lock.
 */
#include "kit/PublicValues.h"

#include <map>
#include <mutex>

#include "platform/engine/Log.h"

namespace {

struct Blackboard {
  std::mutex mutex;
  std::map<std::string, std::any> _dict;
  std::map<std::string, std::any> _dictDefaults;
  std::map<std::string, PublicValues::WrappedDelegate> _delegateDict;
};

// Built on first use, so code that runs during static initialization can use it too.
Blackboard& Values() {
  static Blackboard blackboard;
  return blackboard;
}

}  // namespace

void PublicValues::Store(Table table, const std::string& key, std::any value) {
  Blackboard& b = Values();
  std::lock_guard lock(b.mutex);
  (table == Table::Set ? b._dict : b._dictDefaults)[key] = std::move(value);
}

std::optional<std::any> PublicValues::Find(Table table, const std::string& key) {
  Blackboard& b = Values();
  std::lock_guard lock(b.mutex);
  const auto& map = table == Table::Set ? b._dict : b._dictDefaults;
  const auto it = map.find(key);
  // Only a missing key gives nullopt. A key set to nullptr is found with an empty value, so Get
  // stops there and asks neither producer nor default.
  if (it == map.end()) return std::nullopt;
  return it->second;
}

LookupFailure PublicValues::Add(const std::string& key, WrappedDelegate action) {
  Blackboard& b = Values();
  std::lock_guard lock(b.mutex);
  if (!b._delegateDict.emplace(key, std::move(action)).second) {
    engine::Log::Error("PublicValues: \"" + key + "\" has a producer already");
    return LookupFailure::ProducerExists;
  }
  return LookupFailure::None;
}

bool PublicValues::HasKey(const std::string& key) {
  Blackboard& b = Values();
  std::lock_guard lock(b.mutex);
  return b._dict.contains(key);
}

bool PublicValues::HasProducer(const std::string& key) {
  Blackboard& b = Values();
  std::lock_guard lock(b.mutex);
  return b._delegateDict.contains(key);
}

std::optional<std::any> PublicValues::Produce(const std::string& key) {
  // The producer is copied under the lock and run after it is released. The mutex is not
  // recursive, so a producer that reads other public values would otherwise deadlock.
  WrappedDelegate producer;
  {
    Blackboard& b = Values();
    std::lock_guard lock(b.mutex);
    const auto it = b._delegateDict.find(key);
    if (it != b._delegateDict.end()) producer = it->second;
  }
  // True for an unknown key and also for a key registered with an empty function.
  if (!producer) {
    engine::Log::Error("PublicValues: \"" + key + "\" has no producer");
    return std::nullopt;
  }
  return producer();
}

void PublicValues::LogWrongType(const std::string& key) {
  engine::Log::Error("PublicValues: \"" + key + "\" holds a value of another type");
}
