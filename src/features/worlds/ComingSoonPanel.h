#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

class World;

// The panel shown instead of a locked world: it stays for a moment, fades out and hides itself.
class ComingSoonPanel : public engine::Component {
 public:
  // The picture shown for one world.
  struct ComingSoonWorldPanels {
    std::string w;
    engine::Ref<engine::GameObject> panel;
  };

  // Seconds fully shown, then seconds of fading.
  float _timeShow = 1;
  float _timeFade = 1;
  std::vector<ComingSoonWorldPanels> _panel;
  // The full-screen graphic that catches the pointer while the panel shows.
  engine::Ref<engine::Graphic> _rc;
  engine::Ref<engine::CanvasGroup> _cg;

  // Shows the picture of `w` and hides the others.
  void SetPanel(const World* w);

  void OnEnable() override;

 private:
  void FindParts();
  void SetOpacity(float alpha);
  void SetBlocking(bool isBlocking);
  engine::Routine Fade();
};
