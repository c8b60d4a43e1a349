#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/sdk/consent/ConsentChoice.h"

// The privacy question in the window: a card with a short text, two yes/no choices (personalised
// ads, usage analytics) and an OK that answers once both are chosen. Where its parts sit on a
// screen of this size (pixels, bottom-left origin), and what a tap on them does.
struct ConsentDialogLayout {
  engine::Rect card;
  engine::Rect adsYes, adsNo;
  engine::Rect analyticsYes, analyticsNo;
  engine::Rect ok;
  float lineHeight = 0;
};

enum class ConsentTap { Nothing, AdsYes, AdsNo, AnalyticsYes, AnalyticsNo, Ok };

ConsentDialogLayout LayoutConsentDialog(float screenWidth, float screenHeight);
ConsentTap TapOnConsentDialog(const ConsentDialogLayout& layout, engine::Vec2 screen);

// The choices made so far.
class ConsentDialog {
 public:
  // Takes a choice; on OK with both chosen, the answer.
  std::optional<consent::ConsentChoice> Tap(ConsentTap tap);
  std::optional<bool> ads() const { return _ads; }
  std::optional<bool> analytics() const { return _analytics; }
  bool complete() const { return _ads && _analytics; }

 private:
  std::optional<bool> _ads, _analytics;
};
