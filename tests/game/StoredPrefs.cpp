/*
 * Turns the text output of the prefs inspector into a map, so that tests can compare stored values
 * by key.
 */
#include "StoredPrefs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "persistence/PrefsInspector.h"

namespace testing_support {

std::map<std::string, std::string> StoredPrefs(const std::string& dataDir) {
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand({"dump", "--decrypt"}, dataDir, out, err), 0) << err.str();
  std::map<std::string, std::string> prefs;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    // Lines read key, kind, value with tabs between; only the first two tabs split, so a value may
    // hold more.
    const size_t key = line.find('\t'), kind = line.find('\t', key + 1);
    if (kind != std::string::npos) prefs[line.substr(0, key)] = line.substr(kind + 1);
  }
  return prefs;
}

}  // namespace testing_support
