#include "game/ReviewScreen.h"

#include "game/ReviewPanel.h"
#include "game/TapVeil.h"
#include "platform/input/Input.h"
#include "platform/sdk/review/StoreReview.h"

namespace {

// Ahead of the UI's event system, so the frame the panel comes up already blocks.
constexpr int kReviewUpdatePriority = -500;

bool PanelOpen() {
  return review::StoreReview::Instance().IsPanelOpen();
}

}  // namespace

ReviewScreen* ReviewScreen::Create(engine::Engine& engine) {
  engine::GameObject* veil = CreateTapVeil(engine, "ReviewScreen", kSortingOrder);
  veil->SetActive(PanelOpen());
  auto* screen = veil->parent()->AddComponent<ReviewScreen>();
  screen->_veil = veil;
  screen->SetUpdatePriority(kReviewUpdatePriority);
  return screen;
}

void ReviewScreen::Update() {
  if (_veil->activeSelf() != PanelOpen()) _veil->SetActive(PanelOpen());
}

void ReviewScreen::OnPointerUp(engine::Vec2 position, bool isClick) {
  if (!isClick || !PanelOpen()) return;
  const int tap =
      TapOnReviewPanel(LayoutReviewPanel(static_cast<float>(engine::Input::screenWidth()),
                                         static_cast<float>(engine::Input::screenHeight())),
                       position);
  if (tap == kReviewTapNotNow)
    review::StoreReview::Instance().ClosePanel();
  else if (tap != kReviewTapNothing)
    review::StoreReview::Instance().GiveStars(tap);
}
