/*
 * Checks how the reporting address is chosen from the scene's value and the command line's option.
 * An option that is set wins over the scene, "none" from either of them or an empty scene value
 * gives an empty address, and a missing last slash is added.
 */
#include "game/ReportServerSetup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ReportServerSetupTest, TheCommandLineReplacesTheSceneAndTheAddressEndsWithASlash) {
  struct Case {
    const char* scene;
    std::optional<std::string> option;
    const char* address;  // empty: reporting off
  };
  const Case cases[] = {
      {"https://127.0.0.1:8443/", std::nullopt, "https://127.0.0.1:8443/"},
      {"https://reports.example.test/api", std::nullopt, "https://reports.example.test/api/"},
      {"", std::nullopt, ""},
      {"https://127.0.0.1:8443/", "http://127.0.0.1:9000", "http://127.0.0.1:9000/"},
      {"https://127.0.0.1:8443/", "none", ""},
      {"none", std::nullopt, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReportServerAddress({c.scene}, {c.option}), c.address)
        << c.scene << " / " << c.option.value_or("(unset)");
}

}  // namespace
