#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "kit/AnyValue.h"
#include "kit/LookupResult.h"

// A process-wide blackboard of named values (exact, case-sensitive keys). A value is set
// directly, produced on demand by a registered producer, or falls back to a registered default;
// Get looks in that order. Texts are kept as std::string; nullptr or an empty std::any is "no
// value". A value read as another type than it holds is a WrongType failure, logged.
class PublicValues {
 public:
  using WrappedDelegate = std::function<std::any()>;

  template <class V>
  static void Set(const std::string& key, V&& value) {
    Store(Table::Set, key, any_value::Keep(std::forward<V>(value)));
  }
  template <class V>
  static void SetDefault(const std::string& key, V&& value) {
    Store(Table::Default, key, any_value::Keep(std::forward<V>(value)));
  }
  // Registers the producer of key; a key that has one already keeps it: ProducerExists.
  static LookupFailure Add(const std::string& key, WrappedDelegate action);
  // Whether a value was set for key (producers and defaults do not count).
  static bool HasKey(const std::string& key);

  template <class T>
  static LookupResult<T> Get(const std::string& key) {
    if (std::optional<std::any> value = Find(Table::Set, key)) return Checked<T>(key, *value);
    if (HasProducer(key)) return GetByDelegate<T>(key);
    return GetDefault<T>(key);
  }
  // Registers defaultValue as the default of key, then Get.
  template <class T>
  static LookupResult<T> Get(const std::string& key, T defaultValue) {
    SetDefault(key, std::move(defaultValue));
    return Get<T>(key);
  }
  // Runs the producer of key; NoProducer without one.
  template <class T>
  static LookupResult<T> GetByDelegate(const std::string& key) {
    std::optional<std::any> produced = Produce(key);
    if (!produced) return {T{}, LookupFailure::NoProducer};
    return Checked<T>(key, *produced);
  }
  // The default of key, or T's empty value without one.
  template <class T>
  static LookupResult<T> GetDefault(const std::string& key) {
    return Checked<T>(key, Find(Table::Default, key).value_or(std::any{}));
  }

 private:
  enum class Table { Set, Default };

  static void Store(Table table, const std::string& key, std::any value);
  static std::optional<std::any> Find(Table table, const std::string& key);
  static bool HasProducer(const std::string& key);
  // The producer's result; none (logged) when key has no producer.
  static std::optional<std::any> Produce(const std::string& key);
  static void LogWrongType(const std::string& key);

  template <class T>
  static LookupResult<T> Checked(const std::string& key, const std::any& value) {
    LookupResult<T> result = any_value::As<T>(value);
    if (result.failure == LookupFailure::WrongType) LogWrongType(key);
    return result;
  }
};
