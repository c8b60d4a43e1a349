#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "ui/AutoplayButtonPanel.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

// The look of the autoplay panel on the HUD: the panel's own settings, its colours (a glow
// behind it, its base, the charge filling it from the bottom, the colour over it that grows
// with the charge, the frame that shows while a start is possible, the turning ring) and its
// texts.
struct AutoplayPanelLook {
  AutoplayButtonPanelSettings panel;
  engine::Color glow{1, 0.85f, 0.35f, 0};
  engine::Color base{0.22f, 0.24f, 0.3f, 1};
  engine::Color fill{0.3f, 0.5f, 0.85f, 1};
  engine::Color color{0.55f, 0.35f, 0.9f, 0};
  engine::Color buttonGlow{1, 0.9f, 0.5f, 1};
  engine::Color ring{1, 1, 1, 0.35f};
  std::string title = "AUTOPLAY";
  std::string startText = "START";
};

// The panel "Autoplay" in the bottom bar's right corner: a button whose tap goes to the panel.
AutoplayButtonPanel* BuildAutoplayPanel(UiFactory& ui, engine::GameObject* bar,
                                        const AutoplayPanelLook& look);
