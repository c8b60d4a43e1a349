/*
 * Paints the privacy question from the state held by the current ConsentScreen, changing none of
 * it. DrawConsentOverlay draws nothing without a screen or while the plug-in is not asking. The
 * boxes come from LayoutConsentDialog, which the screen's click handler also uses, so a change to
 * the layout moves the picture and the tap areas together.
 */
#include "game/ConsentOverlay.h"

#include <optional>
#include <string>

#include "game/ConsentScreen.h"
#include "game/DialogCard.h"
#include "game/DialogPalette.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/input/Input.h"
#include "platform/sdk/consent/ConsentPlugin.h"

namespace {

using engine::Color;
using engine::Rect;

// Marks a chosen answer, and also the OK button once both rows are answered.
constexpr Color kChosen{0.2f, 0.55f, 0.3f, 1};
constexpr Color kWhite{1, 1, 1, 1};

void DrawChoice(engine::SdlRenderer2D& r, Rect box, const char* text, bool chosen, float line) {
  r.DrawShape(engine::SpriteShape::RoundedRect, box, chosen ? kChosen : dialog_palette::kButton);
  r.DrawText(text, box.center(), line, chosen ? kWhite : dialog_palette::kInk);
}

void DrawRow(engine::SdlRenderer2D& r, const ConsentDialogLayout& l, const char* label, Rect yes,
             Rect no, std::optional<bool> chosen) {
  r.DrawText(label, {l.card.x + l.card.width * 0.28f, yes.center().y}, l.lineHeight,
             dialog_palette::kInk);
  // An unanswered row is an empty optional, which equals neither true nor false, so both of its
  // buttons stay grey.
  DrawChoice(r, yes, "Yes", chosen == true, l.lineHeight);
  DrawChoice(r, no, "No", chosen == false, l.lineHeight);
}

void DrawDialog(engine::SdlRenderer2D& r, const ConsentDialog& dialog, float w, float h) {
  const ConsentDialogLayout l = LayoutConsentDialog(w, h);
  const float centre = l.card.x + l.card.width / 2, top = l.card.y + l.card.height;
  DrawDialogCard(
      r, w, h, {.card = l.card, .lineHeight = l.lineHeight, .title = "Your privacy", .veil = 0.8f});
  const char* lines[] = {"May we show ads chosen for you,", "and learn how the game is played?",
                         "You can change this later."};
  // The lines sit 3.2, 4.2 and 5.2 line heights below the card's top, clear of the title centred
  // at 1.5.
  for (int i = 0; i < 3; ++i)
    r.DrawText(lines[i], {centre, top - l.lineHeight * (3.2f + i)}, l.lineHeight * 0.75f,
               dialog_palette::kInk);
  DrawRow(r, l, "Personalised ads", l.adsYes, l.adsNo, dialog.ads());
  DrawRow(r, l, "Usage analytics", l.analyticsYes, l.analyticsNo, dialog.analytics());
  DrawChoice(r, l.ok, "OK", dialog.complete(), l.lineHeight);
}

}  // namespace

void DrawConsentOverlay(engine::SdlRenderer2D& renderer) {
  const ConsentScreen* screen = ConsentScreen::Current();
  if (!screen || !consent::ConsentPlugin::Instance().IsAsking()) return;
  DrawDialog(renderer, screen->dialog(), static_cast<float>(engine::Input::screenWidth()),
             static_cast<float>(engine::Input::screenHeight()));
}
