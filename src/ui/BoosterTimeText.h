#pragma once

#include <cstdio>
#include <string>

#include "platform/engine/TimeSpan.h"

// "{0:00}:{1:00}:{2:00}": the hours, minutes and seconds parts of a booster's time left.
inline std::string BoosterTimeText(engine::TimeSpan left) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
  return text;
}
