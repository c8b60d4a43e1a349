#include "game/NativeDialogScreen.h"

#include "game/NativeDialogLayout.h"
#include "game/TapVeil.h"
#include "platform/input/Input.h"
#include "platform/sdk/NativeDialogs.h"

namespace {

// Ahead of the UI's event system, so the frame the dialog comes up already blocks.
constexpr int kDialogUpdatePriority = -500;

bool DialogShown() {
  return engine::NativeDialogs::Current() != nullptr;
}

}  // namespace

NativeDialogScreen* NativeDialogScreen::Create(engine::Engine& engine) {
  engine::GameObject* veil = CreateTapVeil(engine, "NativeDialogScreen", kSortingOrder);
  veil->SetActive(DialogShown());
  auto* screen = veil->parent()->AddComponent<NativeDialogScreen>();
  screen->_veil = veil;
  screen->SetUpdatePriority(kDialogUpdatePriority);
  return screen;
}

void NativeDialogScreen::Update() {
  if (_veil->activeSelf() != DialogShown()) _veil->SetActive(DialogShown());
}

void NativeDialogScreen::OnPointerUp(engine::Vec2 position, bool isClick) {
  const engine::NativeDialog* dialog = engine::NativeDialogs::Current();
  if (!isClick || !dialog) return;
  const NativeDialogTap tap = TapOnNativeDialog(
      LayoutNativeDialog(static_cast<float>(engine::Input::screenWidth()),
                         static_cast<float>(engine::Input::screenHeight()), dialog->buttons.size()),
      position);
  if (tap.button)
    engine::NativeDialogs::Answer(*tap.button);
  else if (tap.outside)
    engine::NativeDialogs::Dismiss();
}
