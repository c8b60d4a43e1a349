#pragma once

#include <optional>
#include <string>

#include "core/AdsShow.h"
#include "core/GameplayController.h"
#include "core/PopupController.h"
#include "core/RemoteValues.h"
#include "support/FakeAnswers.h"
#include "support/WorldFixture.h"
#include "ui/PopupsBuilder.h"

// Remote values for the reward popups; while one is unset its fallback is read.
class FakeRemote : public RemoteValues {
 public:
  std::optional<float> spinningTime;
  std::optional<int> giftCooldown;

  float GetFloat(const std::string& key, float fallback) const override {
    return key == "mysterybox_spinning_time" ? spinningTime.value_or(fallback) : fallback;
  }
  int GetInt(const std::string& key, int fallback) const override {
    return key == "free_gift_cooldown" ? giftCooldown.value_or(fallback) : fallback;
  }
};

// One started world with the game's popups, a fake rewarded video and fake remote values.
class RewardPopupsFixture : public testing_support::WorldFixture {
 protected:
  RewardPopupsFixture() {
    AdsShow::Set(&ads);
    RemoteValues::Set(&remote);
    popups = PopupsBuilder(engine).Build();
    gameplay->timeForBox = 1e6f;
    StartWorld();
  }
  ~RewardPopupsFixture() override {
    AdsShow::Set(nullptr);
    RemoteValues::Set(nullptr);
  }

  template <class Popup>
  Popup* Find(PopupKind kind) const {
    return dynamic_cast<Popup*>(popups->Find(kind));
  }

  testing_support::FakeAdsShow ads;
  FakeRemote remote;
  PopupController* popups = nullptr;
};
