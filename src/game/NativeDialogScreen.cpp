/*
 * Turns taps on a full-screen veil into answers to the current native dialog or its dismissal.
 */
#include "game/NativeDialogScreen.h"

#include "game/NativeDialogLayout.h"
#include "platform/sdk/NativeDialogs.h"

NativeDialogScreen* NativeDialogScreen::Create(engine::Engine& engine) {
  return CreateOn<NativeDialogScreen>(engine, "NativeDialogScreen", kSortingOrder);
}

bool NativeDialogScreen::Showing() const {
  return engine::NativeDialogs::Current() != nullptr;
}

void NativeDialogScreen::OnClick(engine::Vec2 position) {
  const engine::NativeDialog* dialog = engine::NativeDialogs::Current();
  // The layout is worked out anew for each tap, so it follows a resized window. A dialog must be
  // current here, as Showing() reports.
  const NativeDialogTap tap = TapOnNativeDialog(
      LayoutNativeDialog(ScreenWidth(), ScreenHeight(), dialog->buttons.size()), position);
  // A tap on the box but beside its buttons does nothing.
  if (tap.button)
    engine::NativeDialogs::Answer(*tap.button);
  else if (tap.outside)
    engine::NativeDialogs::Dismiss();
}
