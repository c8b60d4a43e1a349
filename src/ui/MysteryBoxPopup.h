#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BoxView.h"
#include "core/CrateSpinPopup.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct ItemGradeData;

// Opens a gift or mystery crate: a short spin stages the grade inside (fixed before the spin),
// then reveals it. A rewarded video raises the grade by one and spins again, as often as the
// player likes, up to the best grade the world's shop offers. Closing opens the crate with the
// grade shown; it is the only way the crate opens.
class MysteryBoxPopup : public CrateSpinPopup {
 public:
  // The remote key of the spin's length in seconds.
  static constexpr const char* keySpinningTime = "mysterybox_spinning_time";
  static constexpr const char* kSpinningText = "Spinning...";

  engine::Ref<engine::GameObject> _imgTitleMysterybox;
  engine::Ref<engine::GameObject> _imgTitleGiftbox;
  engine::Ref<engine::Button> _upgradeButton;
  engine::Ref<engine::Button> _buttonClose;
  // The upgrade offer: hidden and locked while spinning.
  engine::Ref<engine::CanvasGroup> _cgUpgradePanel;
  engine::Ref<engine::Image> _itemImage;
  engine::Ref<engine::Text> _itemName;
  // Shown instead of the upgrade button at the best grade.
  engine::Ref<engine::GameObject> _maxUpgrade;
  // The item picture each time the popup opens.
  engine::Sprite _unknown;
  engine::AudioClip _clipTick;
  engine::AudioClip _clipReveal;
  // Ticks while spinning.
  bool isSoundTicking = false;
  float _soundTickDelay = 0.15f;
  // The scrolling strip (a SpinningWheelAnim), shown while spinning.
  engine::Ref<engine::GameObject> _spinObj;
  // The pictures on the strip, given the grades a crate may hold, in turn, at each spin.
  std::vector<engine::Ref<engine::Image>> _spinPictures;
  // The spin's length in seconds while the remote configuration has none.
  float spinningTime = 1;
  // The grade of the item inside.
  int randomGrade = 0;

  // The remote spin length; the default when the remote value is negative or not a number.
  float SpinningTime() const;
  // The grade inside is the best the shop of the crate's world offers.
  bool isMaxLvl() const;
  bool isSpinning() const { return _isSpinning; }
  // A crate is held: the popup will open it.
  bool HoldsBox() const { return static_cast<bool>(_openCallback); }

  void ShowBox(BoxView* box, std::function<void(int)> onOpen) override;
  // Opens the crate held with the grade shown, then closes.
  void Close() override;
  // The upgrade button: a rewarded video for one grade more.
  void Upgrade();

  void Awake() override;
  void OnEnable() override;

 private:
  void StartSpin();
  engine::Routine Spin();
  // The strip instead of the item; without ticks, the reveal jingle of the spin's length.
  void ShowSpinning(float duration);
  void Reveal();
  void OnAdsRewarded(bool isRewarded);
  void FillStrip();
  void SetOfferShown(bool shown);
  // The best grade on offer in the crate's world.
  int MaxGrade() const;
  const ItemGradeData* GradeData(int grade) const;
  void PlaySound(const engine::AudioClip& clip) const;

  std::string _world;
  BoxView::BoxType _boxType = BoxView::BoxType::BoxMystery;
  std::function<void(int)> _openCallback;
  engine::CoroutineId _spin = 0;
  bool _isSpinning = false;
};
