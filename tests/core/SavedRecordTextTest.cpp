/*
 * Feeds tables of JSON texts to the three record readers and compares the results with the
 * expected values. Each table mixes the compact form, other valid spellings, and broken or
 * mistyped texts. The readers report failure differently: SaveContaier and SavedGrade return an
 * empty optional, while PlaceSaveData comes back without its placeable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PlaceSaveData.h"
#include "core/SaveContaier.h"
#include "core/SavedGrade.h"

// The saved records read the same whether a text is written as the game writes it (read
// directly) or in any other valid way (read as a JSON document).
namespace {

// An empty list and a failed read are different results: {"data":[]} gives an empty vector, a
// trailing comma or an unknown escape gives nullopt.
TEST(SavedRecordText, AFieldDocumentReadsTheSameHoweverItIsWritten) {
  struct Case {
    const char* text;
    std::optional<std::vector<std::string>> data;
  };
  const Case cases[] = {
      {R"({"data":[]})", std::vector<std::string>{}},
      {R"({"data":["a","b\"c","d\\e"]})", std::vector<std::string>{"a", "b\"c", "d\\e"}},
      {R"({ "data" : [ "a" ] })", std::vector<std::string>{"a"}},
      {R"({"data":["\u0041\n","é"]})", std::vector<std::string>{"A\n", "é"}},
      {R"({"data":["a"],"more":true})", std::vector<std::string>{"a"}},
      {R"({"data":["a",]})", std::nullopt},
      {R"({"data":["a"])", std::nullopt},
      {R"({"data":["a"]}{})", std::nullopt},
      {R"({"data":["a\x"]})", std::nullopt},
      {R"({"data":[1]})", std::nullopt},
      {R"({"data":"a"})", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<SaveContaier> read = SaveContaier::FromJson(c.text);
    EXPECT_EQ(read ? std::optional(read->data) : std::nullopt, c.data) << c.text;
  }
}

// There are three results. A whole number in range is returned; a number that is fractional or too
// large for an int, or a missing key, reads as 0; a negative number or malformed JSON such as 03
// gives nullopt.
TEST(SavedRecordText, AGradeReadsTheSameHoweverItIsWritten) {
  struct Case {
    const char* text;
    std::optional<int> grade;
  };
  const Case cases[] = {
      {R"({"grade":3})", 3},
      {R"({ "grade" : 3 })", 3},
      {R"({"grade":3} )", 3},
      {R"({"grade":-0})", 0},
      {R"({"grade":3.0})", 0},
      {R"({"grade":4294967296})", 0},
      {R"({"grade":99999999999999999999})", 0},
      {R"({"other":3})", 0},
      {R"({"grade":-1})", std::nullopt},
      {R"({"grade":03})", std::nullopt},
      {R"({"grade":3}x)", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(SavedGrade::Read(c.text, "grade", "NoSuchWorld", &error), c.grade) << c.text;
  }
}

// The fields may come in either order, and a bad one does not spoil the other: 2147483648 is one
// above the largest int, so type reads as 0 while jsonData keeps "x". A missing jsonData reads as
// empty text.
TEST(SavedRecordText, APlaceRecordReadsTheSameHoweverItIsWritten) {
  struct Case {
    const char* text;
    std::optional<PlaceableSaveData> placeable;
  };
  const Case cases[] = {
      {R"({"placeable":{"type":1,"jsonData":"{\"g\":2}"}})", PlaceableSaveData{1, R"({"g":2})"}},
      {R"({"placeable":{"jsonData":"x","type":2}})", PlaceableSaveData{2, "x"}},
      {R"({"placeable":{"type":2147483648,"jsonData":"x"}})", PlaceableSaveData{0, "x"}},
      {R"({"placeable":{"type":1}})", PlaceableSaveData{1, ""}},
      {R"({"placeable":{"type":1,"jsonData":"x"}}})", std::nullopt},
      {R"({"placeable":1})", std::nullopt},
  };
  for (const Case& c : cases) {
    const PlaceSaveData read = PlaceSaveData::FromJson(c.text);
    // Has to hold before the fields are compared, since both optionals are dereferenced below.
    ASSERT_EQ(read.placeable.has_value(), c.placeable.has_value()) << c.text;
    if (!c.placeable) continue;
    EXPECT_EQ(read.placeable->type, c.placeable->type) << c.text;
    EXPECT_EQ(read.placeable->jsonData, c.placeable->jsonData) << c.text;
  }
}

}  // namespace
