#pragma once

#include <string>
#include <vector>

#include "features/worlds/ComingSoonPanel.h"
#include "features/worlds/WorldButtonObj.h"
#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

// The frame around the worlds: the world buttons, each shown from a level of the world it
// depends on, and the coming-soon panel of locked worlds.
class UIMainController : public SingletonMono<UIMainController> {
 public:
  // Seconds after the first frame before the buttons follow the levels.
  static constexpr float kSetDelay = 0.3f;
  static constexpr bool IS_DEBUG = false;

  std::vector<WorldButtonObj> _buttons;
  engine::Ref<ComingSoonPanel> _comingsoon;

  ComingSoonPanel* comingSoonPanel() const { return _comingsoon.get(); }
  // Whether the first button of world `w` is unlocked by its dependent world's level; true when
  // no button names `w`.
  bool IsWorldUnlocked(const std::string& w) const;
  // Shows each button exactly when its dependent world has reached the button's level.
  void SetButtons();

  void Start() override;

 private:
  // Follows every world's new levels, then shows the buttons.
  void Set();

  std::vector<engine::Subscription> _levelSubscriptions;
};
