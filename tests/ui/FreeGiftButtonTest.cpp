/*
 * Checks the HUD's free gift button: a click puts a gift box on the field, opens the gift popup
 * and locks the button until a stored end time. The HUD is built by each test rather than by the
 * fixture, because the button reads the stored end when it is first shown. Further cases start
 * from various stored ends, and a plain test covers the countdown's text.
 */
#include "ui/FreeGiftButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "RewardPopupsFixture.h"
#include "core/GameFieldController.h"
#include "core/Place.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/GameObject.h"
#include "ui/FreeGiftEndTime.h"
#include "ui/HudBuilder.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr const char* kKey = "World1_giftTimerEndDateTime";

class FreeGiftButtonTest : public RewardPopupsFixture {
 protected:
  // The HUD is built once the store holds what a test wants the button to find.
  void BuildHud() {
    // gift is null until this has run, so a test must call it before touching the button.
    gift = HudBuilder(engine).Build(*world)->gameObject()->GetComponentInChildren<FreeGiftButton>(
        true);
    Frame();
  }

  static DateTime Minutes(DateTime from, double minutes) {
    return from + TimeSpan::FromSeconds(minutes * 60);
  }
  DateTime Now() const { return clock->UtcNow(); }
  DateTime Stored() const { return PlayerPrefsManager::GetDateTime(kKey, DateTime()); }
  bool Locked() const { return !gift->_getButton->IsInteractable(); }
  // Counts the gift boxes on the field itself, so a gift counts only once it has really been
  // placed.
  int Gifts() const {
    int count = 0;
    for (const auto& place : field->Places)
      if (place->HasBox() && place->GetBox()->boxType() == BoxView::BoxType::BoxGift) ++count;
    return count;
  }

  FreeGiftButton* gift = nullptr;
};

TEST_F(FreeGiftButtonTest, AGiftLocksTheButtonForTheRemoteCooldown) {
  remote.giftCooldown = 90;
  BuildHud();
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(gift->_freeText->gameObject()->activeSelf());

  gift->_getButton->Click();
  EXPECT_EQ(Gifts(), 1);
  EXPECT_TRUE(popups->IsOpen(PopupKind::FreeGift));
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(gift->_timerTransform->activeSelf());
  EXPECT_FALSE(gift->_freeText->gameObject()->activeSelf());
  EXPECT_EQ(gift->_timerText->text, "01:30:00");
  // The stored end is the moment of the click plus the cooldown; no frame has run since, so the
  // times match exactly.
  EXPECT_EQ(Stored(), Minutes(Now(), 90));

  // Moving the clock alone skips the long wait; the short Advance after it runs the frames in
  // which the button refreshes. Of 5400 s, 5340 + 1.1 have passed, so 58.9 s remain and read as
  // 58.
  clock->Advance(TimeSpan::FromSeconds(89 * 60));
  Advance(1.1f);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(gift->_timerText->text, "00:00:58");
  clock->Advance(TimeSpan::FromSeconds(60));
  // Now 5402.2 s have passed, more than the 5400 of the cooldown.
  Advance(1.1f);
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(gift->_timerTransform->activeSelf());
  gift->_getButton->Click();
  EXPECT_EQ(Gifts(), 2);
}

TEST_F(FreeGiftButtonTest, AFullFieldGetsNoGiftAndNoCooldown) {
  BuildHud();
  FillWith({0, 1, 2, 3, 4, 5, 6, 7, 8});
  gift->_getButton->Click();
  EXPECT_TRUE(popups->IsOpen(PopupKind::NotEnough));
  EXPECT_FALSE(Locked());
  // No end time may be stored for a refused gift, or the player would wait without having received
  // anything.
  EXPECT_FALSE(PlayerPrefsManager::HasKey(PlayerPrefsManager::DateTimeKey(kKey)));
}

// What the button finds stored when it is first shown, with the default cooldown of 120 min.
struct StoredCase {
  const char* name;
  // Minutes from now to the stored end; none: nothing stored; NaN: unreadable text.
  std::optional<double> storedMinutes;
  // 0 means the button must start unlocked.
  long long secondsLeft;
  bool isBounded;
};

class StoredEndTest : public FreeGiftButtonTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredEndTest, TheButtonStartsFromTheStoredEnd) {
  const StoredCase& c = GetParam();
  const std::string dtKey = PlayerPrefsManager::DateTimeKey(kKey);
  // NaN marks the unreadable case, so it is tested before the value is used as a number of
  // minutes.
  if (c.storedMinutes && std::isnan(*c.storedMinutes))
    PlayerPrefsManager::SetString(dtKey, "next tuesday");
  else if (c.storedMinutes)
    FreeGiftEndTime::Store("World1", Minutes(Now(), *c.storedMinutes));
  // Taken before the HUD is built, because that runs a frame and the bounded end counts from the
  // moment of reading.
  const DateTime readAt = Now();
  BuildHud();
  // The frame in BuildHud uses up a fraction of a second; rounding up gets back the whole number,
  // such as 1800 for half an hour.
  EXPECT_EQ(static_cast<long long>(std::ceil(gift->TimeLeft().TotalSeconds())), c.secondsLeft);
  EXPECT_EQ(Locked(), c.secondsLeft > 0);
  EXPECT_EQ(log.Contains("lies more than the cooldown ahead"), c.isBounded);
  if (c.isBounded) {
    // An end ten days ahead is cut to 120 minutes from the reading and written back. One exactly
    // 120 minutes ahead is left alone.
    EXPECT_EQ(Stored(), Minutes(readAt, 120));
  }
  const bool isUnreadable = c.storedMinutes && std::isnan(*c.storedMinutes);
  // Only text that can't be read as a date is kept under a backup key; a missing or past end
  // leaves none.
  EXPECT_EQ(store->HasKey(UnreadablePrefs::BackupKey(PlayerPrefsManager::StoredKey(dtKey))),
            isUnreadable);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredEndTest,
                         testing::Values(StoredCase{"NothingStored", std::nullopt, 0, false},
                                         StoredCase{"Unreadable", NAN, 0, false},
                                         StoredCase{"Past", -5, 0, false},
                                         StoredCase{"HalfAnHourAhead", 30, 1800, false},
                                         StoredCase{"ExactlyTheCooldownAhead", 120, 7200, false},
                                         StoredCase{"TenDaysAheadIsBounded", 14400, 7200, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeGiftCountdown, ShowsWholeHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Hours don't wrap into days (90000 s is 25:00:00), fractions are dropped (59.9 reads 59), and a
  // negative span reads as zero.
  const Case cases[] = {{1500 * 60, "25:00:00"},
                        {3661, "01:01:01"},
                        {59.9, "00:00:59"},
                        {0, "00:00:00"},
                        {-5, "00:00:00"}};
  for (const Case& c : cases)
    EXPECT_EQ(FreeGiftButton::CountdownText(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

}  // namespace
