#pragma once

#include <string>

// One level of an achievement: reached when the count meets `requirements`. The description
// may hold "%requirements%", shown as the requirement.
struct AchievementLevel {
  std::string name;
  std::string description;
  int requirements = 0;
};
