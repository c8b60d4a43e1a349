/*
 * Lays out the privacy card, maps a screen point to one of its parts and collects the choices
 * until OK yields an answer.
 */
#include "game/ConsentDialog.h"

#include <algorithm>

// Everything scales with the screen. At 1000 by 500 the card is 700 by 400 at (150, 50) and a line
// is 20 high; Yes spans x 535 to 661 and No 682 to 808, inside the card's right edge at 850. Below
// a height of 450 the 18-pixel minimum line takes over.
ConsentDialogLayout LayoutConsentDialog(float w, float h) {
  ConsentDialogLayout l;
  l.card = {w * 0.15f, h * 0.1f, w * 0.7f, h * 0.8f};
  l.lineHeight = std::max(18.f, h * 0.04f);
  const float rowHeight = l.lineHeight * 2;
  const float yesX = l.card.x + l.card.width * 0.55f, noX = l.card.x + l.card.width * 0.76f;
  const float choiceWidth = l.card.width * 0.18f;
  const float adsY = l.card.y + l.card.height * 0.5f, analyticsY = l.card.y + l.card.height * 0.3f;
  l.adsYes = {yesX, adsY, choiceWidth, rowHeight};
  l.adsNo = {noX, adsY, choiceWidth, rowHeight};
  l.analyticsYes = {yesX, analyticsY, choiceWidth, rowHeight};
  l.analyticsNo = {noX, analyticsY, choiceWidth, rowHeight};
  l.ok = {l.card.x + l.card.width * 0.3f, l.card.y + rowHeight * 0.5f, l.card.width * 0.4f,
          rowHeight};
  return l;
}

ConsentTap TapOnConsentDialog(const ConsentDialogLayout& l, engine::Vec2 screen) {
  const std::pair<engine::Rect, ConsentTap> targets[] = {{l.adsYes, ConsentTap::AdsYes},
                                                         {l.adsNo, ConsentTap::AdsNo},
                                                         {l.analyticsYes, ConsentTap::AnalyticsYes},
                                                         {l.analyticsNo, ConsentTap::AnalyticsNo},
                                                         {l.ok, ConsentTap::Ok}};
  for (const auto& [rect, tap] : targets)
    if (rect.Contains(screen)) return tap;
  return ConsentTap::Nothing;
}

std::optional<consent::ConsentChoice> ConsentDialog::Tap(ConsentTap tap) {
  switch (tap) {
    case ConsentTap::AdsYes:
    case ConsentTap::AdsNo:
      // A later tap on the same row replaces the earlier choice.
      _ads = tap == ConsentTap::AdsYes;
      break;
    case ConsentTap::AnalyticsYes:
    case ConsentTap::AnalyticsNo:
      _analytics = tap == ConsentTap::AnalyticsYes;
      break;
    case ConsentTap::Ok:
      // complete() guards both dereferences; until then OK does nothing. The choices are kept
      // after an answer.
      if (complete()) return consent::ConsentChoice{*_ads, *_analytics};
      break;
    case ConsentTap::Nothing:
      break;
  }
  return std::nullopt;
}
