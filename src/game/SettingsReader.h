#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scene_json {

using Json = nlohmann::json;

// A failure while reading the scene description, with where it happened: the path of keys and
// array indices from the top ("item.coinsText.sped", "worlds[1].field").
class SettingsError : public std::runtime_error {
 public:
  // `known` is set for a key no reader asked for: the keys known at its level.
  SettingsError(std::string path, std::string problem, std::vector<std::string> known = {});

  // The error as it happened one level further up, at `key` or at array index `index`.
  SettingsError Within(const std::string& key) const;
  SettingsError Within(size_t index) const;

 private:
  static std::string Describe(const std::string& path, const std::string& problem,
                              const std::vector<std::string>& known);

  std::string _path;
  std::string _problem;
  std::vector<std::string> _known;
};

// Reads one object of the scene description into a settings struct, key by key: a key that is
// there replaces the field, a missing one leaves the field's default. Done() refuses any key that
// no field asked for, naming the keys known at that level ("notes" is documentation, allowed
// everywhere). Nested objects and arrays read through their own from_json, and their errors come
// out with the path from here.
class SettingsReader {
 public:
  explicit SettingsReader(const Json& object);

  template <class T>
  SettingsReader& operator()(const char* key, T& field) {
    _known.emplace_back(key);
    if (auto it = _object.find(key); it != _object.end()) ReadAt(key, *it, field);
    return *this;
  }
  // A key that must be there.
  template <class T>
  SettingsReader& Required(const char* key, T& field) {
    if (!_object.contains(key)) throw SettingsError(key, "missing");
    return (*this)(key, field);
  }
  void Done() const;

 private:
  template <class T>
  static void Read(const Json& value, T& field) {
    value.get_to(field);
  }
  template <class T>
  static void Read(const Json& value, std::optional<T>& field) {
    T read = field.value_or(T{});
    Read(value, read);
    field = std::move(read);
  }
  template <class T>
  static void Read(const Json& value, std::vector<T>& field) {
    if (!value.is_array()) throw SettingsError("", "an array is expected");
    std::vector<T> read(value.size());
    for (size_t i = 0; i < value.size(); ++i) ReadElement(value[i], read[i], i);
    field = std::move(read);
  }
  template <class T>
  static void ReadElement(const Json& value, T& element, size_t index) {
    try {
      Read(value, element);
    } catch (const SettingsError& e) {
      throw e.Within(index);
    } catch (const std::exception& e) {
      throw SettingsError("", e.what()).Within(index);
    }
  }
  template <class T>
  static void ReadAt(const std::string& key, const Json& value, T& field) {
    try {
      Read(value, field);
    } catch (const SettingsError& e) {
      throw e.Within(key);
    } catch (const std::exception& e) {
      throw SettingsError(key, e.what());
    }
  }

  const Json& _object;
  std::vector<std::string> _known;
};

}  // namespace scene_json
