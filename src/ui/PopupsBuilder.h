#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "ui/UiFactory.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PopupController;

// Builds the popup registry and its popups in code, on a canvas above the HUD: each popup dims
// the screen (catching every tap) and shows a centred panel with its title, its content and its
// buttons, named "Close" and "Ok".
class PopupsBuilder {
 public:
  static constexpr int kSortingOrder = 100;
  static constexpr const char* kCloseName = "Close";
  static constexpr const char* kOkName = "Ok";

  explicit PopupsBuilder(engine::Engine& engine) : _ui(engine) {}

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
};
