#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// A test name spelt from a text: letters and digits stay, a minus sign before a digit reads
// "minus", and every other run of characters becomes one underscore ("-0.5 s" gives
// "minus0_5_s").
std::string TestNameOf(std::string_view text);

// Names each case of a parameterised test after its printed form (its PrintTo), so that the
// names say what the case is and stay the same from build to build.
struct PrintedName {
  template <typename T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return TestNameOf(testing::PrintToString(info.param));
  }
};

}  // namespace testing_support
