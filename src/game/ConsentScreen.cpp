/*
 * Feeds taps on the privacy question to the dialog and passes its finished answer to the consent
 * plug-in, whose asking state alone decides whether the screen shows.
 */
#include "game/ConsentScreen.h"

#include "platform/sdk/consent/ConsentPlugin.h"

ConsentScreen* ConsentScreen::Create(engine::Engine& engine) {
  auto* screen = CreateOn<ConsentScreen>(engine, "ConsentScreen", kSortingOrder);
  _current = screen;
  return screen;
}

bool ConsentScreen::Showing() const {
  return consent::ConsentPlugin::Instance().IsAsking();
}

void ConsentScreen::OnClick(engine::Vec2 position) {
  const ConsentDialogLayout layout = LayoutConsentDialog(ScreenWidth(), ScreenHeight());
  // Tap yields a value only for OK with both rows answered; until then the plug-in keeps asking.
  if (const auto choice = _dialog.Tap(TapOnConsentDialog(layout, position)))
    consent::ConsentPlugin::Instance().Answer(*choice);
}
