#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace RVKit {

// The kit's log facade: quiet unless isLog is switched on at build time.
class RVDebug {
 public:
  static constexpr bool isLog = false;
  static constexpr std::string_view PREFIX = "### [DEBUG]: ";

  static void Log(std::string_view msg) { Write(engine::LogLevel::Info, msg); }
  static void LogWarning(std::string_view msg) { Write(engine::LogLevel::Warning, msg); }
  static void LogError(std::string_view msg) { Write(engine::LogLevel::Error, msg); }

 private:
  static void Write(engine::LogLevel level, std::string_view msg) {
    if constexpr (isLog) engine::Log::Write(level, std::string(PREFIX) + std::string(msg));
  }
};

}  // namespace RVKit
