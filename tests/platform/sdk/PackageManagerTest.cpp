/*
 * Checks how app ids are validated, how a comma-separated list of them is parsed, and how the set
 * of installed apps is kept. That set is static, so the last test clears it again at the end.
 */
#include "platform/sdk/PackageManager.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PackageManagerTest, AppIds) {
  struct Case {
    const char* id;
    bool valid;
  };
  // Each dot-separated part starts with a letter and goes on with letters, digits or underscores;
  // a single part is enough.
  const Case cases[] = {
      {"com.merrowin.app", true}, {"app", true},      {"a_1.B2", true},    {"", false},
      {"com..app", false},        {".com", false},    {"com.", false},     {"com.1app", false},
      {"com.app-x", false},       {"com app", false}, {"_com.app", false}, {"com/../x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PackageManager::IsValidAppId(c.id), c.valid) << c.id;
}

TEST(PackageManagerTest, ParsesAListOnlyWhenEveryIdIsValid) {
  EXPECT_EQ(PackageManager::ParseAppIds("a.b,c.d"), (std::vector<std::string>{"a.b", "c.d"}));
  // One bad entry, such as the gap left by a stray comma, voids the whole list.
  for (const char* list : {"", "a.b,", ",a.b", "a.b,,c.d", "a.b,c-d"})
    EXPECT_EQ(PackageManager::ParseAppIds(list), std::nullopt) << list;
}

TEST(PackageManagerTest, KnowsOnlyTheAppsItWasTold) {
  EXPECT_TRUE(PackageManager::Installed().empty());
  EXPECT_FALSE(PackageManager::IsInstalled("com.merrowin.app"));
  // Unlike the parser, SetInstalled drops the invalid id and keeps the rest.
  PackageManager::SetInstalled({"com.merrowin.app", "not an id"});
  EXPECT_TRUE(PackageManager::IsInstalled("com.merrowin.app"));
  EXPECT_FALSE(PackageManager::IsInstalled("com.merrowin"));
  EXPECT_EQ(PackageManager::Installed(), std::vector<std::string>{"com.merrowin.app"});
  PackageManager::SetInstalled({});
  EXPECT_FALSE(PackageManager::IsInstalled("com.merrowin.app"));
}

}  // namespace
}  // namespace engine
