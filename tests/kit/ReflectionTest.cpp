#include <gtest/gtest.h>

#include "kit/ReflectionHelper.h"
#include "kit/ReflectionHelperExtension.h"
#include "kit/ReflectionRegistry.h"
#include "platform/engine/Log.h"
#include "support/TestEngine.h"

namespace {

class Counter {
 public:
  int Count() const { return _count; }
  void SetCount(int count) { _count = count; }
  static int Twice(int n) { return 2 * n; }

  static inline int instances = 0;
  static inline std::string version = "1.0";

 private:
  friend void RegisterCounter();
  int _count = 3;
  std::string _label = "counter";
};

void RegisterCounter() {
  ReflectionRegistry::Register<Counter>("kit_tests", "Counter")
      .Field("_count", &Counter::_count)
      .Field("_label", &Counter::_label)
      .Property<int>("Count", &Counter::Count, &Counter::SetCount)
      .Property<int>("Doubled", [](const Counter& c) { return 2 * c.Count(); })
      .StaticField("instances", &Counter::instances)
      .StaticProperty<std::string>(
          "Version", [] { return Counter::version; },
          [](const std::string& v) { Counter::version = v; })
      .StaticMethod("Twice", &Counter::Twice);
}

class Shape {
 public:
  virtual ~Shape() = default;
  static std::string Kind() { return "shape"; }
};

class Square : public Shape {
 public:
  int side = 4;
};

class ReflectedMarker : public engine::Component {};

void RegisterShapes() {
  ReflectionRegistry::Register<Shape>("kit_tests_shapes", "Shape")
      .StaticMethod("Kind", &Shape::Kind);
  ReflectionRegistry::Register<Square>("kit_tests_shapes", "Square")
      .Field("side", &Square::side)
      .Base(ReflectionRegistry::Find<Shape>());
}

class ReflectionTest : public testing_support::EngineTest {
 protected:
  ReflectionTest() {
    RegisterCounter();
    RegisterShapes();
    ReflectionRegistry::Register<ReflectedMarker>("kit_tests", "ReflectedMarker");
  }
  engine::LogCapture log;
};

TEST_F(ReflectionTest, ReadsAndWritesMembersByName) {
  Counter counter;
  EXPECT_EQ(ReflectionHelperExtension::GetFieldValue<int>(counter, "_count").value, 3);
  EXPECT_EQ(ReflectionHelperExtension::GetFieldValue<std::string>(counter, "_label").value,
            "counter");
  EXPECT_EQ(ReflectionHelperExtension::SetPropertyValue(counter, "Count", 10), LookupFailure::None);
  EXPECT_EQ(counter.Count(), 10);
  EXPECT_EQ(ReflectionHelperExtension::GetPropertyValue<int>(counter, "Doubled").value, 20);
  EXPECT_EQ(ReflectionHelperExtension::SetFieldValue(counter, "_label", "renamed"),
            LookupFailure::None);
  EXPECT_EQ(ReflectionHelperExtension::GetFieldValue<std::string>(counter, "_label").value,
            "renamed");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ReflectionTest, ReadsAndWritesStaticsByName) {
  const ReflectedType* type = ReflectionHelper::FindClass("Counter");
  ASSERT_NE(type, nullptr);
  Counter::instances = 2;
  EXPECT_EQ(ReflectionHelper::GetStaticFieldValue<int>(type, "instances").value, 2);
  Counter counter;
  EXPECT_EQ(
      ReflectionHelperExtension::SetStaticPropertyValue(counter, "Version", std::string("2.0")),
      LookupFailure::None);
  EXPECT_EQ(ReflectionHelper::GetStaticPropValue<std::string>(type, "Version").value, "2.0");
  EXPECT_EQ(ReflectionHelperExtension::SetStaticFieldValue(counter, "instances", 5),
            LookupFailure::None);
  EXPECT_EQ(ReflectionHelperExtension::GetStaticFieldValue<int>(counter, "instances").value, 5);
}

TEST_F(ReflectionTest, AStaticMethodIsFoundOnTheTypeOrItsBase) {
  const auto twice = ReflectionHelperExtension::GetStaticMethod<int(int)>(
      ReflectionHelper::FindClass("Counter"), "Twice");
  ASSERT_TRUE(twice.ok());
  EXPECT_EQ(twice.value(21), 42);
  const auto kind = ReflectionHelperExtension::GetStaticMethod<std::string()>(
      ReflectionHelper::FindClass("Square"), "Kind");
  ASSERT_TRUE(kind.ok());
  EXPECT_EQ(kind.value(), "shape");
}

TEST_F(ReflectionTest, AnObjectIsReadThroughItsOwnType) {
  Square square;
  const Shape& shape = square;
  EXPECT_EQ(ReflectionHelperExtension::GetFieldValue<int>(shape, "side").value, 4);
}

struct TwinOfFirst {};
struct TwinOfSecond {};
struct Unregistered {};

TEST(ReflectionRegistryTest, TheModuleRegisteredFirstWinsANameBothDefine) {
  ReflectionRegistry::Register<Counter>("kit_tests", "Counter");
  ReflectionRegistry::Register<TwinOfSecond>("kit_tests_second", "Twin");
  ReflectionRegistry::Register<TwinOfFirst>("kit_tests", "Twin");
  EXPECT_EQ(ReflectionHelper::FindClass("Twin"), ReflectionRegistry::Find<TwinOfFirst>());
  EXPECT_EQ(ReflectionHelper::FindClass("Twin")->module(), "kit_tests");
  EXPECT_EQ(ReflectionHelper::FindClass("twin"), nullptr);
  EXPECT_EQ(ReflectionHelper::FindClass("Nothing"), nullptr);
}

TEST_F(ReflectionTest, FindsTheActiveSceneComponentsOfAType) {
  EXPECT_EQ(ReflectionHelper::FindClassObject("ReflectedMarker"), nullptr);
  ReflectedMarker* shown = engine.CreateGameObject("Shown")->AddComponent<ReflectedMarker>();
  engine::GameObject* hidden = engine.CreateGameObject("Hidden");
  hidden->AddComponent<ReflectedMarker>();
  hidden->SetActive(false);
  engine.CreateTemplate("Template")->AddComponent<ReflectedMarker>();
  EXPECT_EQ(ReflectionHelper::FindClassObject("ReflectedMarker"), shown);
  const auto all = ReflectionHelper::FindClassObjects("ReflectedMarker");
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(*all, std::vector<engine::Component*>{shown});
  EXPECT_FALSE(ReflectionHelper::FindClassObjects("Nothing").has_value());
  EXPECT_EQ(ReflectionHelper::FindClassObject("Counter"), nullptr);
}

struct ReflectionFailureCase {
  const char* name;
  LookupFailure (*attempt)(Counter& counter);
  LookupFailure failure;
  int logLines;
};

class ReflectionFailure : public ReflectionTest,
                          public testing::WithParamInterface<ReflectionFailureCase> {};

TEST_P(ReflectionFailure, GivesTheReason) {
  Counter counter;
  EXPECT_EQ(GetParam().attempt(counter), GetParam().failure);
  EXPECT_EQ(counter.Count(), 3);
  EXPECT_EQ(log.Count("Reflection: "), GetParam().logLines);
}

using X = ReflectionHelperExtension;

INSTANTIATE_TEST_SUITE_P(
    Table, ReflectionFailure,
    testing::Values(
        ReflectionFailureCase{
            "NoType",
            [](Counter&) {
              return ReflectionHelper::GetStaticFieldValue<int>(nullptr, "x").failure;
            },
            LookupFailure::UnknownType, 1},
        ReflectionFailureCase{"UnregisteredObject",
                              [](Counter&) {
                                Unregistered u;
                                return X::GetFieldValue<int>(u, "x").failure;
                              },
                              LookupFailure::UnknownType, 1},
        ReflectionFailureCase{"MissingField",
                              [](Counter& c) { return X::GetFieldValue<int>(c, "nope").failure; },
                              LookupFailure::MissingMember, 1},
        ReflectionFailureCase{
            "FieldAskedAsProperty",
            [](Counter& c) { return X::GetPropertyValue<int>(c, "_count").failure; },
            LookupFailure::MissingMember, 1},
        ReflectionFailureCase{
            "ReadAsAnotherType",
            [](Counter& c) { return X::GetFieldValue<std::string>(c, "_count").failure; },
            LookupFailure::WrongType, 1},
        ReflectionFailureCase{"WrittenWithAnotherType",
                              [](Counter& c) { return X::SetFieldValue(c, "_count", 2.5); },
                              LookupFailure::WrongType, 1},
        ReflectionFailureCase{"ReadOnlyProperty",
                              [](Counter& c) { return X::SetPropertyValue(c, "Doubled", 1); },
                              LookupFailure::ReadOnly, 1},
        ReflectionFailureCase{"MissingStaticWrittenQuietly",
                              [](Counter& c) { return X::SetStaticFieldValue(c, "nope", 1); },
                              LookupFailure::MissingMember, 0},
        ReflectionFailureCase{"MissingStaticMethod",
                              [](Counter&) {
                                return X::GetStaticMethod<int(int)>(
                                           ReflectionHelper::FindClass("Counter"), "Thrice")
                                    .failure;
                              },
                              LookupFailure::MissingMember, 1},
        ReflectionFailureCase{"StaticMethodOfAnotherSignature",
                              [](Counter&) {
                                return X::GetStaticMethod<int(long)>(
                                           ReflectionHelper::FindClass("Counter"), "Twice")
                                    .failure;
                              },
                              LookupFailure::WrongType, 1}),
    [](const testing::TestParamInfo<ReflectionFailureCase>& info) { return info.param.name; });

}  // namespace
