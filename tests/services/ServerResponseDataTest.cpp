/*
 * Runs a table of reply bodies through the parser and checks that only a top-level object whose
 * isValidUser is the boolean true gives true, while other types, a wrapping array, cut-off JSON
 * and empty text give false.
 */
#include "services/ServerResponseData.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerResponseData, OnlyAnObjectWhoseMemberIsTrueLetsThePlayerIn) {
  struct Case {
    const char* body;
    bool isValidUser;
  };
  for (const Case& c :
       {Case{R"({"isValidUser":true})", true},
        Case{R"({ "other": 1, "isValidUser" : true })", true},
        Case{R"({"isValidUser":false})", false}, Case{R"({})", false},
        Case{R"({"isValidUser":"true"})", false}, Case{R"({"isValidUser":1})", false},
        Case{R"([{"isValidUser":true}])", false}, Case{"true", false},
        Case{"<html>not json</html>", false}, Case{R"({"isValidUser":true)", false},
        Case{"", false}})
    EXPECT_EQ(ServerResponseData::FromJson(c.body).isValidUser, c.isValidUser) << c.body;
}

}  // namespace
