#pragma once

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/store/PrefsStore.h"
#include "services/RateUsPopupController.h"
#include "services/RemoteConfigFixture.h"

namespace testing_support {

// The rate-us flow on the remote configuration, an in-memory store and the store's review
// service, started from a remote document.
class RateUsFixture : public RemoteConfigFixture {
 protected:
  // Frames enough for the check two frames after start, the fetch and the frame that sees it.
  static constexpr int kLoadFrames = 5;

  RateUsFixture() : store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(store.get());
    review::StoreReview::Instance().Configure("");
  }
  ~RateUsFixture() override {
    review::StoreReview::Instance().Configure("");
    engine::PrefsStore::SetCurrent(nullptr);
  }
  // The remote configuration from `document` (a path that does not exist: no fetch succeeds) and
  // the rate-us controller with `settings`, both started.
  void Start(const std::string& document, RateUsPopupSettings settings = {}) {
    Build(document.empty() ? MissingDocument() : Document(document));
    AddRateUs(settings);
  }
  void AddRateUs(RateUsPopupSettings settings) {
    engine::GameObject* object = engine.CreateGameObject("RateUsPopupController");
    object->SetActive(false);
    rateUs = object->AddComponent<RateUsPopupController>();
    static_cast<RateUsPopupSettings&>(*rateUs) = settings;
    object->SetActive(true);
  }
  engine::RemoteConfigServiceSettings MissingDocument() {
    engine::RemoteConfigServiceSettings settings;
    settings.source = folder.path() + "/no-such-document.json";
    return settings;
  }
  bool ReviewRequested() const { return log.Count("### [RateUsPopup]: Show Review") > 0; }

  engine::LogCapture log;
  std::unique_ptr<engine::PrefsStore> store;
  RateUsPopupController* rateUs = nullptr;
};

}  // namespace testing_support
