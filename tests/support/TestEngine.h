#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace testing_support {

// A headless engine on a manual clock, stepped frame by frame.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();

  // Runs frames of dt seconds until `seconds` have passed.
  void Advance(float seconds, float dt = 1.f / 60.f);
  void Frame(float dt = 1.f / 60.f) { engine.Step(dt); }

  engine::ManualClock* clock;
  engine::Engine engine;
};

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace testing_support
