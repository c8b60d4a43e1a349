/*
 * Keeps one static subscription, made on the first Wire call, that asks for a review check at each
 * new highest grade while a rate-us controller exists.
 */
#include "game/wiring/RateUsRelay.h"

#include <string>

#include "core/GameEvents.h"
#include "services/RateUsPopupController.h"

void RateUsRelay::Wire() {
  static engine::Subscription relay =
      GameEvents::onNewHighestGrade.Listen([](const std::string&, int) {
        if (RateUsPopupController* rateUs = RateUsPopupController::TryInstance())
          rateUs->ShowReviewCheck(true, 0);
      });
}
