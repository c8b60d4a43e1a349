#pragma once

#include <string>

namespace testing_support {

// Stores in a data folder a World1 that has merged up to grade 9 (its shop offers grades 1 to 5)
// and holds 1000 coins, with the tutorial done.
void SeedShopper(const std::string& dataDir);

}  // namespace testing_support
