#pragma once

#include <string>

namespace engine {
class Button;
}

class AutomationPointer;

// The interface buttons a script presses by name, pressed through the real UI event system:
// the pointer goes down and up on the middle of the button on screen, so whatever covers the
// button would take the press instead. Names: crate, shop, settings, achievements and booster
// (the shown world's HUD), world:NAME (a world button), popup:close and popup:ok (the buttons of
// the popup on top), popup:claim and popup:video (a reward popup's claim and video buttons), gift
// (the shown world's free gift), settings:sound and settings:music (the switches of the settings
// popup), shop:buy:GRADE and shop:video:GRADE (a row of the open shop), achievement:claim:TYPE
// (the claim button of a row of the open achievements popup), tutorial:next (the button of the
// tutorial tip shown), social:login (the social network's sign-in button).
class AutomationButtons {
 public:
  explicit AutomationButtons(AutomationPointer& pointer) : _pointer(pointer) {}

  // Presses the named button; an error text, empty when it was pressed.
  std::string Press(const std::string& name);
  // The named button, shown or not; null with the reason in *error.
  static engine::Button* Find(const std::string& name, std::string* error);

 private:
  static engine::Button* FindOnHud(const std::string& name, std::string* error);
  static engine::Button* FindWorldButton(const std::string& world, std::string* error);
  static engine::Button* FindOnTopPopup(const std::string& buttonName, std::string* error);
  // Empty when a press on the button's middle reaches the button, else what is in the way.
  static std::string Obstacle(const engine::Button& button);

  AutomationPointer& _pointer;
};
