/*
 * Keeps one world's on-screen figures, booster button and hint hand in step with the world's
 * controllers. Two routes lead to the widgets: Update polls on a fast and a slow timer, and the
 * subscriptions made in Start react to a new level, a new item or a booster change. Handlers and
 * timers share gameplay(), whose cached answer Update drops each frame. Widgets and controllers
 * are tested before use, so a scene may leave some out. Callbacks hold a Ref to this object and
 * test it first, since they can fire after it is gone.
 */
#include "ui/UIController.h"

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "features/boosters/BoosterPopups.h"
#include "features/boosters/BoostersController.h"
#include "features/tutorial/TutorialController.h"
#include "features/worlds/WorldsPopups.h"
#include "persistence/Extensions.h"
#include "persistence/SaveableDecimal.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "services/FirebaseRemoteConfigController.h"
#include "ui/BoosterTimeText.h"

namespace {

// "{0}/{1}": the experience gathered in the level and the experience the level needs.
std::string ExpFraction(const GameplayController& g) {
  return std::to_string(g.expCurrent()) + "/" + std::to_string(g.expNeeded());
}

}  // namespace

// Without a main camera or a level label the answer is the object's own position; it is not
// stored, so a later call in the same frame tries again. The stored frame starts at -1, so the
// first call does not mistake the empty cache for an answer.
engine::Vec2 UIController::ExpWorldPos() const {
  const int64_t frame = engine::Time::frameCount();
  if (_expWorldPos.frame == frame) return _expWorldPos.point;
  const engine::Camera* camera = engine::Camera::main();
  const engine::RectTransform* rect = _levelText ? _levelText->rectTransform() : nullptr;
  if (!camera || !rect) return transform().position().xy();
  const engine::Vec2 screen = rect->screenRect().center();
  _expWorldPos = {frame, camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy()};
  return _expWorldPos.point;
}

void UIController::PlayAnimStarScale() {
  if (_star) _star->SetTrigger(kStarTrigger);
}

// The idle time restarts even when there is no gameplay controller to tap.
void UIController::ClickBox() {
  if (GameplayController* g = gameplay()) g->ClickBox();
  _timerHand = _handTime;
}

void UIController::UpdateUI() {
  GameplayController* g = gameplay();
  if (!g) return;
  if (_experienceText) _experienceText->text = ExpFraction(*g);
  // levelCurrent() counts from 0, so level 0 reads as 1.
  if (_levelText) _levelText->text = std::to_string(g->levelCurrent() + 1);
}

void UIController::OnLevelUp() {
  UpdateUI();
}

void UIController::OnNewItemUnlocked() {
  WorldsPopups::ShowNewItemUnlockedPopup(world());
}

void UIController::SetColorBoosterCPS() {
  if (!gameObject()->activeInHierarchy() || !gameplay()) return;
  const Booster* booster = boosterCps();
  if (!booster) return;
  const engine::Color color = booster->IsActive() ? _colorOnBoost : _colorNormal;
  for (const auto& label : _textGreenOnBooster)
    if (label) label->color = color;
}

void UIController::RefreshBoosterButton() {
  const Booster* booster = boosterCps();
  if (!booster) return;
  const bool isActive = booster->IsActive();
  // Active is tested before ready, so a running booster does not take the ready colour.
  if (_boosterButtonImage)
    _boosterButtonImage->sprite.color = isActive             ? _colorBoosterActive
                                        : booster->IsReady() ? _colorBoosterReady
                                                             : _colorBoosterCooldown;
  if (_boosterButtonText)
    _boosterButtonText->text =
        isActive ? BoosterTimeText(booster->TimeRemaining()) : _boosterCaption;
}

void UIController::OnEnable() {
  SetColorBoosterCPS();
  RefreshBoosterButton();
}

void UIController::Start() {
  Subscribe();
  UpdateUI();
  engine::Ref<UIController> self(this);
  if (_boosterButton)
    _boosterButton->onClick.Subscribe([self] {
      if (!self) return;
      BoosterPopups::ShowBoosterPopup(self->boosterCps());
    });
  if (_experienceSlider) _experienceSlider->interactable = false;
  _timerHand = _handTime;
  if (_handObj) _handObj->SetActive(false);
  isStarted = true;
  // Remote config may become ready later than this, so the booster's colours and caption are
  // applied again then.
  if (auto* remote = FirebaseRemoteConfigController::TryInstance())
    remote->ExecuteWhenInited([self] {
      if (self) self->OnEnable();
    });
  SubscribeBooster();
  SetColorBoosterCPS();
  RefreshBoosterButton();
}

void UIController::SubscribeBooster() {
  Booster* booster = boosterCps();
  if (!booster) return;
  engine::Ref<UIController> self(this);
  _boosterSubscription = booster->OnStateChanged.Listen([self] {
    if (self) self->OnBoosterStateChanged();
  });
}

void UIController::OnBoosterStateChanged() {
  SetColorBoosterCPS();
  RefreshBoosterButton();
}

void UIController::Subscribe() {
  engine::Ref<UIController> self(this);
  if (GameplayController* levels = gameplay())
    _levelSubscription = levels->OnNewLevel.Listen([self] {
      if (self) self->OnLevelUp();
    });
  if (GameFieldController* items = gameFieldController())
    _itemSubscription = items->OnNewItemUnlocked.Listen([self] {
      if (self) self->OnNewItemUnlocked();
    });
}

void UIController::Update() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  timerFast += dt;
  _timerHand -= dt;
  // Dropped before the refreshes, so that both see this frame's controller from a single lookup.
  _isGameplayControllerCached = false;
  // Each timer restarts from 0 and drops the excess: with 0.02 s frames the fast refresh runs on
  // every third frame, at 0.06, and the slow one on every 13th, at 0.26.
  if (timerFast > kFastRefresh) RefreshFast();
  if (timer >= kSlowRefresh) RefreshSlow();
}

void UIController::RefreshFast() {
  timerFast = 0;
  if (const GameplayController* g = gameplay()) {
    if (_boxFillEase)
      _boxFillEase->SetTarget(g->TimerBoxProgress());
    else if (_boxFillProgressImage)
      _boxFillProgressImage->SetFillAmount(g->TimerBoxProgress());
    if (_textBoxCounter) _textBoxCounter->text = std::to_string(g->TimerBoxRemainingInt());
  }
  UpdateHand(gameFieldController());
}

// The hand appears once the idle time has run below 0, the tutorial is far enough and the field
// has free space. Only a restarted timer hides it: ClickBox puts _timerHand back to _handTime, 10
// by default, and the next fast refresh switches the hand off.
void UIController::UpdateHand(const GameFieldController* field) {
  if (!_handObj) return;
  const bool shown = _handObj->activeSelf();
  if (!shown && _timerHand < 0 && TutorialController::Step() >= kHandTutorialStep && field &&
      field->HasFreeSpace())
    _handObj->SetActive(true);
  else if (shown && _timerHand > 0)
    _handObj->SetActive(false);
}

void UIController::RefreshSlow() {
  timer = 0;
  RefreshBoosterButton();
  const GameFieldController* field = gameFieldController();
  if (_objBoxFullText && field) _objBoxFullText->SetActive(!field->HasFreeSpace());
  GameplayController* g = gameplay();
  if (!g) return;
  if (_experienceSlider) _experienceSlider->SetValue(g->expProgress());
  SetExpText(*g);
  // The rolling counter takes both the number and its shortened text; the plain label is written
  // only when no counter is set.
  if (_coinsCounter)
    _coinsCounter->SetTarget(g->coins().count().ToDouble(),
                             Extensions::ToStringShorten(g->coins().count()));
  else if (_earnedCoinsText)
    _earnedCoinsText->text = Extensions::ToStringShorten(g->coins().count());
  if (_earnedCoinsSpeedText && field)
    _earnedCoinsSpeedText->text = Extensions::ToStringShorten(field->CoinsPerSecond());
}

void UIController::SetExpText(const GameplayController& g) {
  if (!_experienceText) return;
  _experienceText->text = g.IsMaxLevel() ? _textMaxExp : ExpFraction(g);
}

GameplayController* UIController::gameplay() {
  // A null answer is cached too, so the flag, not the pointer, tells whether the lookup was made.
  if (!_isGameplayControllerCached) {
    _gameplayControllerCache = gameplayController();
    _isGameplayControllerCached = true;
  }
  return _gameplayControllerCache.get();
}

Booster* UIController::boosterCps() {
  BoostersController* boosters = GetController<BoostersController>();
  return boosters ? boosters->GetBooster(BoosterType::CoinsPerSecond) : nullptr;
}
