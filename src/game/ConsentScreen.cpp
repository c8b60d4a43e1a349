/*
 * Keeps a tap-blocking veil active exactly while the consent plug-in asks, and turns clicks into
 * dialog choices and finally the plug-in's answer.
 */
#include "game/ConsentScreen.h"

#include "game/TapVeil.h"
#include "platform/input/Input.h"
#include "platform/sdk/consent/ConsentPlugin.h"

namespace {

// Ahead of the UI's event system, so the frame the question comes up already blocks.
constexpr int kUpdatePriority = -500;

bool Asking() {
  return consent::ConsentPlugin::Instance().IsAsking();
}

}  // namespace

ConsentScreen* ConsentScreen::Create(engine::Engine& engine) {
  engine::GameObject* veil = CreateTapVeil(engine, "ConsentScreen", kSortingOrder);
  veil->SetActive(Asking());
  // Sits on the veil's parent, not the veil, so that Update still runs while the veil is inactive
  // and can bring it back.
  auto* screen = veil->parent()->AddComponent<ConsentScreen>();
  screen->_veil = veil;
  screen->SetUpdatePriority(kUpdatePriority);
  _current = screen;
  return screen;
}

void ConsentScreen::Update() {
  if (_veil->activeSelf() != Asking()) _veil->SetActive(Asking());
}

void ConsentScreen::OnPointerUp(engine::Vec2 position, bool isClick) {
  // Releases that end a drag are ignored, as is any click when no question is open.
  if (!isClick || !Asking()) return;
  const ConsentDialogLayout layout =
      LayoutConsentDialog(static_cast<float>(engine::Input::screenWidth()),
                          static_cast<float>(engine::Input::screenHeight()));
  if (const auto choice = _dialog.Tap(TapOnConsentDialog(layout, position)))
    consent::ConsentPlugin::Instance().Answer(*choice);
}
