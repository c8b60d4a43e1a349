/*
 * Prepares the store review service from the run's options and builds the rate-us controller from
 * its settings.
 */
#include "game/RateUsSetup.h"

#include "platform/sdk/review/StoreReview.h"

void SetUpStoreReview(const GameOptions& options, const std::string& dataFolder) {
  review::StoreReview& service = review::StoreReview::Instance();
  // The folder is tested first because joining an empty one would give a path at the file system's
  // root.
  service.Configure(dataFolder.empty() ? ""
                                       : dataFolder + "/" + review::ReviewAnswerStore::kFileName);
  service.FailRequestsWith(options.reviewRequestError);
  service.FailLaunchesWith(options.reviewLaunchError);
}

void BuildRateUs(engine::Engine& engine, const RateUsPopupSettings& settings) {
  engine::GameObject* object = engine.CreateGameObject("RateUsPopupController");
  // Inactive until the settings are copied, so the controller does not start on its defaults.
  object->SetActive(false);
  static_cast<RateUsPopupSettings&>(*object->AddComponent<RateUsPopupController>()) = settings;
  object->SetActive(true);
}
