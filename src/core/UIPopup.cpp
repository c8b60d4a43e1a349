/*
 * Shows and hides the popup's object, and lets a button do the closing.
 */
#include "core/UIPopup.h"

#include "core/AudioController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void UIPopup::Open() {
  if (!_clipOpen.name.empty())
    if (AudioController* audio = AudioController::instance()) audio->PlaySound(_clipOpen, 1, 1);
  gameObject()->SetActive(true);
}

void UIPopup::Close() {
  gameObject()->SetActive(false);
}

void UIPopup::WireToClose(engine::Button* button) {
  if (!button) return;
  // The handler may outlive the popup, so it tests this reference before use.
  engine::Ref<UIPopup> self(this);
  button->onClick.Subscribe([self] {
    if (self) self->Close();
  });
}
