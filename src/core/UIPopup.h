#pragma once

#include "core/PopupKind.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
}

// The base of every popup: it opens by activating its own object and closes by deactivating it.
// Popups have no stack: several may be open at once, drawn in scene order.
class UIPopup : public engine::Component {
 public:
  // Played on opening; none when its name is empty.
  engine::AudioClip _clipOpen;

  // The registry slot this popup fills.
  virtual PopupKind kind() const = 0;
  // Plays the opening sound, then activates the popup (again, when it is open already).
  void Open();
  virtual void Close();

 protected:
  // Makes the button close this popup through Close, so an override is honoured.
  void WireToClose(engine::Button* button);
};
