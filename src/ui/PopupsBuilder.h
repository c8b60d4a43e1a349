#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "ui/UiFactory.h"
#include "ui/UiPalette.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PopupController;

// The look of the popups: the canvas's sorting order (above the HUD and the tutorial) and the
// colours of the dimmed screen, the panel and the close button.
struct PopupsSettings {
  int sortingOrder = 100;
  engine::Color dim{0, 0, 0, 0.6f};
  engine::Color panel{0.16f, 0.2f, 0.31f, 1};
  engine::Color close{0.55f, 0.25f, 0.28f, 1};
};

// Builds the popup registry and its popups in code, on a canvas above the HUD: each popup dims
// the screen (catching every tap) and shows a centred panel with its title, its content and its
// buttons, named "Close" and "Ok".
class PopupsBuilder {
 public:
  static constexpr const char* kCloseName = "Close";
  static constexpr const char* kOkName = "Ok";

  explicit PopupsBuilder(engine::Engine& engine, PopupsSettings settings = {},
                         UiPalette palette = {})
      : _ui(engine), _settings(settings), _palette(palette) {}

  PopupController* Build();

 private:
  // The popup's dimmed, inactive object with its panel and title; returns the panel.
  engine::GameObject* Frame(engine::GameObject* canvas, const std::string& name,
                            const std::string& title);
  engine::Button* CloseButton(engine::GameObject* panel);
  engine::Button* OkButton(engine::GameObject* panel);
  void Message(engine::GameObject* panel, const std::string& text);
  void BuildNewItemPopup(engine::GameObject* canvas);
  // A popup of a MessagePopup type, named after it: the title, the message, close and OK.
  template <class Popup>
  void BuildMessagePopup(engine::GameObject* canvas, const std::string& title,
                         const std::string& message);

  UiFactory _ui;
  PopupsSettings _settings;
  UiPalette _palette;
};
