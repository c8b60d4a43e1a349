#include "kit/PublicValues.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace {

// Keys are unique per test: the blackboard lives for the whole process.
std::string ValueKey(const std::string& name) {
  return std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "." + name;
}

struct PrecedenceCase {
  const char* name;
  bool set, producer, byDefault;
  int expected;  // 1 set, 2 produced, 3 default, 0 none
};

class PublicValuesPrecedence : public testing::TestWithParam<PrecedenceCase> {};

TEST_P(PublicValuesPrecedence, SetOverProducerOverDefault) {
  const PrecedenceCase& c = GetParam();
  const std::string key = ValueKey("value");
  if (c.set) PublicValues::Set(key, 1);
  if (c.producer) PublicValues::Add(key, [] { return std::any(2); });
  if (c.byDefault) PublicValues::SetDefault(key, 3);
  const LookupResult<int> result = PublicValues::Get<int>(key);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.value, c.expected);
  EXPECT_EQ(PublicValues::HasKey(key), c.set);
}

INSTANTIATE_TEST_SUITE_P(Table, PublicValuesPrecedence,
                         testing::Values(PrecedenceCase{"All", true, true, true, 1},
                                         PrecedenceCase{"SetAndDefault", true, false, true, 1},
                                         PrecedenceCase{"SetAndProducer", true, true, false, 1},
                                         PrecedenceCase{"ProducerAndDefault", false, true, true, 2},
                                         PrecedenceCase{"ProducerOnly", false, true, false, 2},
                                         PrecedenceCase{"DefaultOnly", false, false, true, 3},
                                         PrecedenceCase{"Nothing", false, false, false, 0}),
                         [](const testing::TestParamInfo<PrecedenceCase>& info) {
                           return info.param.name;
                         });

TEST(PublicValuesTest, GetWithADefaultRegistersIt) {
  const std::string key = ValueKey("value");
  EXPECT_EQ(PublicValues::Get<int>(key, 5).value, 5);
  EXPECT_EQ(PublicValues::GetDefault<int>(key).value, 5);
  EXPECT_FALSE(PublicValues::HasKey(key));
  PublicValues::Set(key, 9);
  EXPECT_EQ(PublicValues::Get<int>(key, 6).value, 9);
  EXPECT_EQ(PublicValues::GetDefault<int>(key).value, 6);
}

TEST(PublicValuesTest, ProducerRunsOnEveryRead) {
  const std::string key = ValueKey("counter");
  int calls = 0;
  PublicValues::Add(key, [&calls] { return std::any(++calls); });
  EXPECT_EQ(PublicValues::Get<int>(key).value, 1);
  EXPECT_EQ(PublicValues::GetByDelegate<int>(key).value, 2);
}

TEST(PublicValuesTest, ASecondProducerIsRefusedAndTheFirstKept) {
  engine::LogCapture log;
  const std::string key = ValueKey("value");
  EXPECT_EQ(PublicValues::Add(key, [] { return std::any(1); }), LookupFailure::None);
  EXPECT_EQ(PublicValues::Add(key, [] { return std::any(2); }), LookupFailure::ProducerExists);
  EXPECT_EQ(PublicValues::Get<int>(key).value, 1);
  EXPECT_TRUE(log.Contains("has a producer already"));
}

TEST(PublicValuesTest, TextsAreKeptAsStrings) {
  const std::string key = ValueKey("text");
  PublicValues::Set(key, "abc");
  EXPECT_EQ(PublicValues::Get<std::string>(key).value, "abc");
}

TEST(PublicValuesTest, NoValueStaysNoValueOverTheDefault) {
  const std::string key = ValueKey("value");
  PublicValues::SetDefault(key, std::string("default"));
  PublicValues::Set(key, nullptr);
  const LookupResult<std::string> result = PublicValues::Get<std::string>(key);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.value, "");
  EXPECT_TRUE(PublicValues::HasKey(key));
}

struct ValueFailureCase {
  const char* name;
  LookupResult<int> (*read)(const std::string& key);
  LookupFailure failure;
};

class PublicValuesFailure : public testing::TestWithParam<ValueFailureCase> {};

TEST_P(PublicValuesFailure, GivesTheEmptyValueAndTheReason) {
  engine::LogCapture log;
  const std::string set = ValueKey("set"), produced = ValueKey("produced"),
                    byDefault = ValueKey("default");
  PublicValues::Set(set, std::string("text"));
  PublicValues::Add(produced, [] { return std::any(2.5); });
  PublicValues::SetDefault(byDefault, 7L);
  const LookupResult<int> result = GetParam().read(ValueKey(""));
  EXPECT_EQ(result.failure, GetParam().failure);
  EXPECT_EQ(result.value, 0);
  EXPECT_EQ(log.Count("PublicValues: "), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PublicValuesFailure,
    testing::Values(ValueFailureCase{"SetOfAnotherType",
                                     [](const std::string& k) {
                                       return PublicValues::Get<int>(k + "set");
                                     },
                                     LookupFailure::WrongType},
                    ValueFailureCase{
                        "ProducedOfAnotherType",
                        [](const std::string& k) { return PublicValues::Get<int>(k + "produced"); },
                        LookupFailure::WrongType},
                    ValueFailureCase{"DefaultOfAnotherType",
                                     [](const std::string& k) {
                                       return PublicValues::GetDefault<int>(k + "default");
                                     },
                                     LookupFailure::WrongType},
                    ValueFailureCase{"NoProducer",
                                     [](const std::string& k) {
                                       return PublicValues::GetByDelegate<int>(k + "set");
                                     },
                                     LookupFailure::NoProducer}),
    [](const testing::TestParamInfo<ValueFailureCase>& info) { return info.param.name; });

}  // namespace
