#pragma once

#include <map>
#include <string>

namespace testing_support {

// What a data folder's store holds, as the store inspector shows it decrypted: key to value.
std::map<std::string, std::string> StoredPrefs(const std::string& dataDir);

}  // namespace testing_support
