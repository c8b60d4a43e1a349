/*
 * Carries a crate from its drop to its replacement by an item. DropTo parents it to a place and
 * runs Dropping, during which OnClick ignores taps. Open then unboxes the held grade directly or,
 * for gift and mystery crates, goes through the popup or the field's random grade. These paths
 * meet in UnboxItem, which spawns the item, gives experience and destroys the crate's object;
 * _isOpened makes it work only once. Opening needs the crate's parent to be a place.
 */
#include "core/BoxView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/AudioController.h"
#include "core/ExtensionsGame.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "core/PopupController.h"
#include "core/SavedGrade.h"
#include "core/TagsExt.h"
#include "kit/PoolManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

std::string BoxView::TypeName(BoxType type) {
  switch (type) {
    case BoxType::Box:
      return "Box";
    case BoxType::BoxGift:
      return "BoxGift";
    case BoxType::BoxMystery:
      return "BoxMystery";
    case BoxType::BoxShop:
      return "BoxShop";
    case BoxType::BoxRewardedVideo:
      return "BoxRewardedVideo";
    case BoxType::BetterBox:
      return "BetterBox";
  }
  // Reached by a value outside the enumeration, such as one cast from a number: 7 gives "7".
  return std::to_string(static_cast<int>(type));
}

BoxView::BoxView(const BoxView& other)
    : Placeable(other),
      BoxViewSettings(other),
      _boxType(other._boxType),
      _sndSpawn(other._sndSpawn),
      _sndUnpack(other._sndUnpack),
      _particlesUnpackTemplate(other._particlesUnpackTemplate),
      _grades(other._grades) {}

bool BoxView::IsRandomBox() const {
  return _boxType == BoxType::BoxGift || _boxType == BoxType::BoxMystery;
}

void BoxView::FindParts() {
  _isPartsFound = true;
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  _sr = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void BoxView::Awake() {
  if (!_isPartsFound) FindParts();
}

void BoxView::SetItemInside(int grade) {
  _itemGradeInside = grade;
  if (_boxType != BoxType::BetterBox || _grades.empty()) return;
  // The grade can be set before Awake has run, so the renderer is looked up here if needed.
  if (!_isPartsFound) FindParts();
  // With three pictures, grade 5 shows picture 2 and grade -1 picture 0; the stored grade stays
  // unclamped.
  const int picture = std::clamp(grade, 0, static_cast<int>(_grades.size()) - 1);
  if (_sr) _sr->sprite = _grades[picture];
}

std::string BoxView::GetSaveData() const {
  return nlohmann::ordered_json{{"itemMinGrade", _itemGradeInside}}.dump();
}

bool BoxView::LoadFromJson(std::string_view json, std::string* error) {
  const std::optional<int> grade = SavedGrade::Read(json, "itemMinGrade", world(), error);
  // A failed read leaves the grade inside as it was.
  if (grade) SetItemInside(*grade);
  return grade.has_value();
}

void BoxView::Rest() {
  transform().SetLocalPosition({});
  _isDropNow = false;
  // Set after the position reset, which would wipe the offset.
  ExtensionsGame::SetZLocal(transform(), Z_OFFSET);
  SetOrderTop(false);
}

void BoxView::OnEnable() {
  // Deactivation can cut Dropping short; without this reset _isDropNow would stay true and block
  // taps.
  Rest();
  // With _timeShake 2 the timer starts between 0.5 and 2, so the first shake comes within about
  // 1.5 s and crates shown together seldom shake in step.
  _timerShake = engine::Random::Range(_timeShake * 0.25f, _timeShake);
  PlaySound(_sndSpawn);
}

void BoxView::DropTo(Place* place) {
  if (!place) return;
  gameObject()->SetParent(place->gameObject(), false);
  transform().SetLocalPosition({});
  if (gameObject()->activeInHierarchy())
    StartCoroutine(Dropping());
  else
    Rest();
}

engine::Routine BoxView::Dropping() {
  _isDropNow = true;
  SetOrderTop(true);
  // By default, 0.125 s into the drop progress is 0.25 and the height 7.5. The clamp holds an
  // overshooting curve between 0 and dropHeight. A dropTime of 0 gives progress 1 and avoids the
  // division.
  for (float timer = 0; timer <= dropTime; timer += engine::Time::deltaTime()) {
    const float progress = dropTime > 0 ? timer / dropTime : 1;
    const float h = std::clamp(dropHeight * _curveDrop.Evaluate(progress), 0.f, dropHeight);
    transform().SetLocalPosition({0, h, 0});
    co_yield engine::NextFrame{};
  }
  Rest();
}

void BoxView::Update() {
  Placeable::Update();
  _timerShake += engine::Time::deltaTime();
  if (_timerShake <= _timeShake) return;
  _timerShake = 0;
  if (_animator) _animator->SetTrigger(kShakeTrigger);
}

void BoxView::OnClick() {
  if (!_isDropNow) Open();
}

void BoxView::Open() {
  if (_isOpened) return;
  if (!TagsExt::IsPlace(gameObject()->parent())) {
    engine::Log::Error("This box " + gameObject()->name + " " + TypeName(_boxType) +
                       " is not placed!!");
    return;
  }
  if (IsRandomBox()) {
    // Raised here before the final grade is chosen; for the other crates it follows UnboxItem.
    GameEvents::onCrateOpened.Raise(world(), *this);
    if (!OpenThroughPopup()) UnboxRandomGrade();
    return;
  }
  UnboxItem(_itemGradeInside);
  PlaySound(_sndUnpack);
  GameEvents::onCrateOpened.Raise(world(), *this);
}

bool BoxView::OpenThroughPopup() {
  PopupController* popups = PopupController::instance();
  // The popup may call back after the crate is gone; the reference is then empty and the call does
  // nothing.
  engine::Ref<BoxView> self(this);
  return popups && popups->ShowMysteryBoxPopup(this, [self](int grade) {
    if (self) self->UnboxItem(grade);
  });
}

// Without the spin popup the crate gives at once the grade the popup would have started from.
void BoxView::UnboxRandomGrade() {
  const GameFieldController* field = gameField();
  const int grade = field ? field->GetGradeRandomBox() : _itemGradeInside;
  engine::Log::Info("BoxView: no mystery box popup; the " + TypeName(_boxType) +
                    " crate opens at once into grade " + std::to_string(grade));
  UnboxItem(grade);
}

void BoxView::UnboxItem(int grade) {
  GameFieldController* field = gameField();
  engine::GameObject* placeObject = gameObject()->parent();
  // Checked again because the popup calls this later, without passing through Open.
  if (_isOpened || !field || !TagsExt::IsPlace(placeObject)) return;
  // Set before spawning and raising events, so a call made from a listener cannot produce a second
  // item.
  _isOpened = true;
  Item* item = field->SpawnItemAtPlace(placeObject->transform(), grade);
  if (item) GameEvents::onCrateUnboxed.Raise(world(), grade);
  // Experience does not depend on the item; only the effect and onCrateUnboxed need one.
  AddExpByOpen(grade, item);
  if (_particlesUnpackTemplate) {
    if (engine::GameObject* particles = PoolManager::Get(*_particlesUnpackTemplate)) {
      particles->transform().SetPosition(transform().position());
      particles->SetActive(true);
    }
  }
  gameObject()->engine()->Destroy(gameObject());
}

bool BoxView::GivesExpByOpen() const {
  return _boxType == BoxType::BoxGift || _boxType == BoxType::BoxMystery ||
         _boxType == BoxType::BoxShop || _boxType == BoxType::BoxRewardedVideo;
}

void BoxView::AddExpByOpen(int grade, Item* item) {
  if (!GivesExpByOpen()) return;
  if (GameplayController* gameplay = GameplayController::GetInstance(world()))
    gameplay->AddExp(GetExpBonus(grade));
  if (item) item->SpawnAddexpEffect();
}

int BoxView::GetExpBonus(int gradeOpened) {
  // Grade 4 gives 4 * 5 / 2 = 10; grade 0 would give 0 and is raised to 1.
  return std::max(1, gradeOpened * (gradeOpened + 1) / 2);
}

void BoxView::PlaySound(const engine::AudioClip& clip) {
  if (clip.name.empty()) return;
  if (AudioController* audio = AudioController::instance()) audio->PlaySound(clip, 1, 1);
}
