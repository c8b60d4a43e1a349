#pragma once

#include <string>

#include "core/UIPopup.h"

// A popup about one world: SetData picks the world whose state it shows, before it opens.
class WorldPopup : public UIPopup {
 public:
  virtual void SetData(const std::string& world) = 0;
};
