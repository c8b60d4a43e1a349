/*
 * Keeps one process-wide list of distinct strings behind a mutex; All hands out a sorted copy, so
 * callers read it without holding the lock.
 */
#include "platform/engine/LogSecrets.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::string> values;
};

Registry& Secrets() {
  static Registry registry;
  return registry;
}

}  // namespace

void LogSecrets::Add(std::string_view value) {
  if (value.size() < kMinLength) return;
  Registry& r = Secrets();
  std::lock_guard lock(r.mutex);
  if (std::find(r.values.begin(), r.values.end(), value) == r.values.end())
    r.values.emplace_back(value);
}

std::vector<std::string> LogSecrets::All() {
  Registry& r = Secrets();
  std::vector<std::string> values;
  {
    std::lock_guard lock(r.mutex);
    values = r.values;
  }
  // Longest first matters when one value contains another: with "abcdef" and "abcd", replacing
  // "abcd" first would leave "ef" readable.
  std::stable_sort(values.begin(), values.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return values;
}

void LogSecrets::Clear() {
  Registry& r = Secrets();
  std::lock_guard lock(r.mutex);
  r.values.clear();
}

}  // namespace engine
