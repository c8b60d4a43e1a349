/*
 * Answers the store's review panel from taps, working out the panel's layout again on each tap
 * from the current screen size.
 */
#include "game/ReviewScreen.h"

#include "game/ReviewPanel.h"
#include "platform/sdk/review/StoreReview.h"

ReviewScreen* ReviewScreen::Create(engine::Engine& engine) {
  return CreateOn<ReviewScreen>(engine, "ReviewScreen", kSortingOrder);
}

bool ReviewScreen::Showing() const {
  return review::StoreReview::Instance().IsPanelOpen();
}

void ReviewScreen::OnClick(engine::Vec2 position) {
  const int tap = TapOnReviewPanel(LayoutReviewPanel(ScreenWidth(), ScreenHeight()), position);
  // Kept apart because "Not now" is 0: past both tests only a star count is left.
  if (tap == kReviewTapNotNow)
    review::StoreReview::Instance().ClosePanel();
  else if (tap != kReviewTapNothing)
    review::StoreReview::Instance().GiveStars(tap);
}
