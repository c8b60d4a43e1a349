#pragma once

#include <functional>
#include <vector>

#include "core/PopupKind.h"
#include "features/tutorial/TutorialStep.h"
#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class GameFieldController;
class GameplayController;
class Place;

// The first-run tutorial: a step counter kept in the preference store ("tutorial_step", 0 to
// 15, 15 finished). Four times a second it checks whether the current step's condition is met on
// the field of the world shown, advances, and shows the tip mapped to the new step. Its drop
// rules (TutorialDropRules) hold the field's crates back while it runs.
class TutorialController : public SingletonMono<TutorialController> {
 public:
  static constexpr const char* kStepKey = "tutorial_step";
  static constexpr int kStepFinished = TutorialStep::Finished;
  static constexpr int kStepStoredMax = TutorialStep::StoredMax;
  static constexpr float kCheckInterval = 0.25f;

  // Tip objects, in the order of _map: the tip of step _map[i] is _steps[i].
  std::vector<engine::Ref<engine::GameObject>> _steps;
  std::vector<int> _map{
      TutorialStep::Welcome,     TutorialStep::FirstCrateOpened,  TutorialStep::SecondCrateOpened,
      TutorialStep::FirstMerge,  TutorialStep::CrateButtonTapped, TutorialStep::ShopOpened,
      TutorialStep::CrateBought, TutorialStep::Autoplay,          TutorialStep::Finished};
  // The steps a restart may resume at.
  std::vector<int> _stepPoints{TutorialStep::NotStarted, TutorialStep::CrateButtonTapped,
                               TutorialStep::GameOpen,   TutorialStep::ShopClosed,
                               TutorialStep::Finished,   TutorialStep::StoredMax};
  // Waiting for a tap on the crate button (step 9).
  bool isBoxclickSub = false;
  // Waiting for a purchase with coins in the shop (step 12).
  bool isPurchaseItemSub = false;
  float _timerUpdate = 0;

  // The stored step. A stored value outside 0 to kStepStoredMax is kept aside under the key +
  // "_unreadable", with one line, and the tutorial starts over from 0.
  static int Step();
  // Raised with each step reached by advancing.
  static inline engine::Event<int> onStepReached;
  static void SetStep(int step);
  // The returning popup may show: from step 10 on, except at steps 11, 12 and 14.
  static bool IsOfflinePopupAllowed();
  // A popup of that kind is in the scene and active in the hierarchy.
  static bool IsPopupActive(PopupKind kind);
  // Items of grade g on the field of the world shown.
  static int CountItemsGrade(int g);
  // Places of that field holding a crate.
  static int CountBoxes();
  // The step a restart goes on from: `stored` lowered until it is one of _stepPoints.
  int ResumeStep(int stored) const;

  // Advances one step: drops a crate when leaving step 1 or 3, stores and reports the new step,
  // shows its tip. Nothing happens once the tutorial is finished.
  void NextStep();
  // Hides every tip, then shows the one of the current step, if it has one.
  void ShowTipMapped();
  void HideAll();
  // Checks the current step's condition (steps 2 to 14) and advances when it is met.
  void Upd();
  void OnBoxClick();
  void OnPurchaseItem();

  // The launch: the stored step goes back to its resume point, and a fresh tutorial advances to
  // its first tip.
  void Start() override;
  void Update() override;

 protected:
  void OnDestroySingleton() override;

 private:
  // Keeps the stored step aside, stores 0 and gives it.
  static int StartOver();
  static GameFieldController* Field();
  // Places of the shown world's field for which `holds` is true.
  static int CountPlaces(const std::function<bool(const Place&)>& holds);
  static int CountItems();
  // Step 10: the shop offers a grade, grade 1 costs less than the coins, two places are free
  // and neither the new-item nor the level-up popup is open.
  static bool IsReadyToShop();
  // Step 13: the Autoplay booster can start, a video is loaded and no popup covers the button.
  static bool IsAutoplayOffered();
  // Whether the condition of `step` is met now.
  bool IsStepDone(int step);
  void SubscribeBoxClick();
  void UnsubscribeBoxClick();
  void SubscribePurchase();
  void UnsubscribePurchase();

  engine::Subscription _boxClick;
  engine::Subscription _purchase;
};
