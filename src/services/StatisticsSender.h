#pragma once

#include <string>

#include "kit/SingletonBase.h"

// Sends small "Statistics" events about how the game is played.
class StatisticsSender : public SingletonMono<StatisticsSender> {
 public:
  // One key-value statistic, e.g. "level_reached_World1" = "3".
  static void SubmitCustom(const std::string& key, const std::string& value);
  // The tutorial has reached `step`.
  static void SubmitTutorialStepReached(int step);
};
