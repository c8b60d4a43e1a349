#pragma once

#include <ostream>
#include <string>
#include <vector>

// The store inspector for support and QA; it only reads the data folder's store. `args` are the
// words after "prefs":
//   list             every preference as key, kind and value, tab separated, one a line
//   get KEY          the value stored under the store key KEY
//   dump [--decrypt] like list; with --decrypt, keys and text values that decrypt with the
//                    build's passphrase are shown decrypted, the rest as they are
// Returns the exit code: 0, 1 when the store cannot be read or the key is missing, 2 for usage.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                    std::ostream& out, std::ostream& err);
