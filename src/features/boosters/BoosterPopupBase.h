#pragma once

#include <string>

#include "core/UIPopup.h"
#include "features/boosters/BoosterType.h"

class Booster;

// A popup about one booster: OpenPopup remembers the booster and opens. It keeps the booster's
// world and type, not the booster, and finds it again through the world's boosters controller,
// so a world gone leaves it with no booster rather than a dangling one.
class BoosterPopupBase : public UIPopup {
 public:
  void OpenPopup(const Booster& booster);
  // The booster it was opened for; null before that or once its world is gone.
  Booster* booster() const;

 private:
  std::string _boosterWorld;
  BoosterType _boosterType = BoosterType::NONE;
};
