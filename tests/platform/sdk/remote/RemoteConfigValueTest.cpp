/*
 * Pins down how a RemoteConfigValue reads its text as a boolean, an integer or a number, and which
 * documents ParseRemoteDocument accepts. Reading is lenient: a text that does not fit the wanted
 * type gives false or 0, while StringValue still returns it unchanged. Parsing is strict: one
 * value of an unsupported kind refuses the whole document and fills in the error.
 */
#include "platform/sdk/remote/RemoteConfigValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/sdk/remote/RemoteDocument.h"

using engine::RemoteConfigValue;

namespace {

// A text with the value expected from each of the typed getters.
struct Reading {
  const char* text;
  bool boolean;
  int64_t integer;
  double number;
};

TEST(RemoteConfigValue, ReadsATextAsABooleanAnIntegerAndANumber) {
  // Boolean words match in either case, and blanks around a number are ignored. A text must be a
  // number as a whole, so "12abc" gives 0, not 12. Integers are not cut down from fractions or
  // exponents: "2.5" and "1e3" read as 0 there but as 2.5 and 1000 as numbers. One past the
  // largest int64_t gives integer 0, not the maximum, and 1e400, too large for a double, gives 0,
  // not infinity.
  const Reading readings[] = {
      {"1", true, 1, 1},
      {"true", true, 0, 0},
      {"t", true, 0, 0},
      {"yes", true, 0, 0},
      {"y", true, 0, 0},
      {"on", true, 0, 0},
      {"Yes", true, 0, 0},
      {"ON", true, 0, 0},
      {"0", false, 0, 0},
      {"false", false, 0, 0},
      {"off", false, 0, 0},
      {"", false, 0, 0},
      {"maybe", false, 0, 0},
      {" 42 ", false, 42, 42},
      {"-7", false, -7, -7},
      {"2.5", false, 0, 2.5},
      {"1e3", false, 0, 1000},
      {"1e400", false, 0, 0},
      {"nan", false, 0, 0},
      {"inf", false, 0, 0},
      {"12abc", false, 0, 0},
      {"9223372036854775807", false, std::numeric_limits<int64_t>::max(), 9223372036854775807.0},
      {"9223372036854775808", false, 0, 9223372036854775808.0},
  };
  for (const Reading& r : readings) {
    SCOPED_TRACE(std::string("text \"") + r.text + "\"");
    const RemoteConfigValue value{std::string(r.text)};
    EXPECT_EQ(value.StringValue(), r.text);
    EXPECT_EQ(value.BooleanValue(), r.boolean);
    EXPECT_EQ(value.LongValue(), r.integer);
    EXPECT_DOUBLE_EQ(value.DoubleValue(), r.number);
  }
}

TEST(RemoteConfigValue, ABooleanReadsAsItsText) {
  EXPECT_EQ(RemoteConfigValue(false).StringValue(), "false");
  EXPECT_TRUE(RemoteConfigValue(true).BooleanValue());
  EXPECT_TRUE(RemoteConfigValue(true).isBoolean());
}

TEST(RemoteDocument, TakesAnObjectOfTextsAndBooleans) {
  std::string error;
  auto values = engine::ParseRemoteDocument(R"({"a": "1,5", "b": true, "c": ""})", &error);
  ASSERT_TRUE(values) << error;
  // The comma stays as written; parsing a document does not interpret the texts in it.
  EXPECT_EQ(values->at("a").StringValue(), "1,5");
  EXPECT_EQ(values->at("b"), RemoteConfigValue(true));
  EXPECT_EQ(values->at("c").StringValue(), "");
}

TEST(RemoteDocument, RefusesEverythingElseAndSaysWhy) {
  // The second entry is only searched for within the error, so the wording around it may vary.
  // Valid JSON of the wrong shape is told apart from broken JSON, and a bad value is reported with
  // its key.
  const std::pair<const char*, const char*> refused[] = {
      {"", "not JSON"},
      {"<html>", "not JSON"},
      {R"({"a": "1")", "not JSON"},
      {"[\"a\"]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {R"({"inter_delay": 30})", "\"inter_delay\" is neither a text nor a boolean"},
      {R"({"a": null})", "\"a\" is neither"},
      {R"({"a": {"b": "c"}})", "\"a\" is neither"},
      {R"({"a": ["b"]})", "\"a\" is neither"},
  };
  for (const auto& [text, why] : refused) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(engine::ParseRemoteDocument(text, &error));
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

}  // namespace
