/*
 * Drives an item's life on the field: it takes its look and income from the world's grade table,
 * earns on a repeating timer and saves itself as a small JSON text. SetGrade is the centre,
 * reached by merging and by loading alike, and it must run before the item can earn, because it
 * finds the controller that receives the coins and fills the cached multiplier. Update counts up
 * to a tick, and Tick pays out, shows and announces one amount. Changes on the field come back
 * through OnChanged, which refreshes the animator flag.
 */
#include "core/Item.h"

#include <climits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/AudioController.h"
#include "core/CrateOdds.h"
#include "core/ExtensionsGame.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "core/SavedGrade.h"
#include "core/TextFloatingEffect.h"
#include "kit/PoolManager.h"
#include "persistence/Extensions.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

// Grade, modifiers, found parts and the field subscription start fresh, since they belong to the
// source object; sharing its token would let the copy end the source's subscription.
Item::Item(const Item& other)
    : Placeable(other),
      ItemSettings(other),
      _textEffectTemplate(other._textEffectTemplate),
      _sndTick(other._sndTick),
      _particlesMergedTemplate(other._particlesMergedTemplate),
      _expTrailTemplate(other._expTrailTemplate) {}

// Runs once, from Awake or from SetGrade, whichever comes first.
void Item::FindParts() {
  _isPartsFound = true;
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  engine::GameObject* sprite = gameObject()->Find(kSpriteName);
  _spriteItem = sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Item::Awake() {
  gameObject()->name += "_" + std::to_string(engine::Random::Range(0, 99999));
  if (!_isPartsFound) FindParts();
  // Items created together get different starting points and so do not all tick at once. With a
  // delay of 2 seconds the first tick comes 2 to 4 seconds after this.
  timer = engine::Random::Range(-tickDelay, 0.f);
}

void Item::OnEnable() {
  OnChanged();
}

void Item::Start() {
  GameFieldController* field = gameField();
  if (!field) return;
  _fieldSubscribed = field;
  engine::Ref<Item> self(this);
  _fieldToken = field->OnFieldChanged.Subscribe([self] {
    // The reference is tested because the event may fire when the item is already gone.
    if (self) self->OnChanged();
  });
}

// Uses the field remembered in Start, as the token is valid only for the event that issued it.
void Item::OnDestroy() {
  if (_fieldSubscribed) _fieldSubscribed->OnFieldChanged.Unsubscribe(_fieldToken);
  _fieldSubscribed = nullptr;
}

void Item::SetGrade(int grade) {
  if (!_isPartsFound) FindParts();
  _gpc = GameplayController::GetInstance(world());
  // Must be set before ShowVisual, which prints it on the picture's label.
  _grade = grade;
  if (const ItemsController* items = ItemsController::GetInstance(world());
      items && items->GradesCount() > 0) {
    const ItemGradeData& data = items->GetGradeData(grade);
    ShowVisual(data.itemContainerTemplate.get(), data.sprite);
  } else {
    engine::Log::Warning("Item: no grade table in world " + world() + " for grade " +
                         std::to_string(grade));
  }
  _modifiersMultiplier = GetModifiersAll();
  ExtensionsGame::SetZLocal(transform(), kDepth);
}

// Removes the previous grade's copy first, so at most one visual exists. The item's own sprite is
// hidden while a copy is shown and switched on again for a grade without a template. Its label
// counts from 1: grade 0 reads "1".
void Item::ShowVisual(const engine::GameObject* containerTemplate, const engine::Sprite& picture) {
  if (_containerSpawned) gameObject()->engine()->Destroy(_containerSpawned.get());
  _containerSpawned = nullptr;
  if (containerTemplate) {
    engine::GameObject* visual =
        gameObject()->engine()->Instantiate(*containerTemplate, gameObject());
    visual->transform().SetLocalPosition({});
    visual->SetActive(true);
    _containerSpawned = visual;
    if (_spriteItem) _spriteItem->gameObject()->SetActive(false);
    return;
  }
  if (!_spriteItem) return;
  _spriteItem->gameObject()->SetActive(true);
  _spriteItem->sprite = picture;
  _spriteItem->label = std::to_string(_grade + 1);
}

// SetGrade is virtual, so whatever a derived item does on a new grade also happens on a merge.
void Item::Upgrade() {
  SetGrade(_grade + 1);
  if (_animator) _animator->SetTrigger(ANIM_MERGE);
  SpawnAddexpEffect();
}

engine::GameObject* Item::SpawnEffect(const engine::Ref<engine::GameObject>& effectTemplate,
                                      engine::Vec3 position) {
  if (!effectTemplate) return nullptr;
  engine::GameObject* effect = PoolManager::Get(*effectTemplate);
  if (!effect) return nullptr;
  // The effect comes from a pool and may still stand where it was last used, so it is moved before
  // it is activated.
  effect->transform().SetPosition(position);
  effect->SetActive(true);
  return effect;
}

void Item::SpawnAddexpEffect() {
  SpawnEffect(_particlesMergedTemplate, transform().position());
  SpawnEffect(_expTrailTemplate, transform().position());
}

void Item::Dispose() {
  gameObject()->engine()->Destroy(gameObject());
}

// The product is cached for the income calculation, so every change to the modifiers has to
// refresh it as done here.
void Item::SetModifier(const std::string& id, float mod) {
  _modifiers.SetModifier(id, mod);
  _modifiersMultiplier = GetModifiersAll();
}

double Item::MultiplierPlace() const {
  const Place* at = place();
  return at ? at->modifiers().ModifiersMultiplier() : 1;
}

double Item::CoinsPerTickCurrentUnmod() const {
  const ItemsController* items = ItemsController::GetInstance(world());
  return items ? items->GetCoinsPerTick(_grade) : 0;
}

double Item::CoinsPerTickCurrent() const {
  const std::string name = world();
  return CoinsPerTickWith(CrateOdds::For(name).CoinFactor(), ItemsController::GetInstance(name));
}

// For example, 10 coins, a world factor of 2, own modifiers of 0.5 and a place multiplier of 3
// give 30. Without a grade table the income is 0.
double Item::CoinsPerTickWith(double coinFactor, const ItemsController* items) const {
  const double unmodified = items ? items->GetCoinsPerTick(_grade) : 0;
  return unmodified * coinFactor * _modifiersMultiplier * MultiplierPlace();
}

// The item's own and its place's modifiers are left out; an effect that varies over the span
// enters through GetAdditionalMultipliers. At 10 coins per 2-second tick, 60 seconds earn 300, and
// a coin factor of 2 makes that 600.
engine::Decimal Item::SimulateTime(engine::TimeSpan span) const {
  if (span <= engine::TimeSpan::Zero()) return {};
  const double earned = coinsPerSecondsUnmod() * span.TotalSeconds();
  return engine::Decimal::FromDouble(GetBoostersMultiplier(span) * earned *
                                     GetAdditionalMultipliers(span));
}

double Item::GetBoostersMultiplier(engine::TimeSpan span) const {
  return CrateOdds::For(world()).CoinFactorOver(span);
}

double Item::GetAdditionalMultipliers(engine::TimeSpan /*span*/) const {
  return 1;
}

// Grade 3 gives 8 and grade 30 gives 1073741824. From 31 on the shift would not fit an int, hence
// the cap. The cache is shared by all items.
int Item::CalcPointsForGrade(int grade) {
  if (auto cached = ptsGradeDict.find(grade); cached != ptsGradeDict.end()) return cached->second;
  const int points = grade <= 0 ? 1 : (grade >= 31 ? INT_MAX : 1 << grade);
  ptsGradeDict.emplace(grade, points);
  return points;
}

void Item::Update() {
  Placeable::Update();
  timer += engine::Time::deltaTime();
  if (timer < tickDelay) return;
  // Time beyond the delay is dropped, so one long frame of 5 seconds still earns a single tick.
  timer = 0;
  Tick();
}

void Item::Tick() {
  if (_animator) _animator->SetTrigger(ANIM_TICK);
  // Computed once, so the floating text, the balance and the event carry the same amount.
  const double amount = CoinsPerTickCurrent();
  ShowCoinsText(amount);
  if (_gpc) _gpc->coins().Add(engine::Decimal::FromDouble(amount));
  if (AudioController* audio = AudioController::instance()) audio->PlaySound(_sndTick, 1, 1);
  OnItemTicked.Raise(*this, amount);
}

void Item::ShowCoinsText(double amount) const {
  engine::GameObject* effect = SpawnEffect(_textEffectTemplate, transform().position());
  TextFloatingEffect* text = effect ? effect->GetComponent<TextFloatingEffect>() : nullptr;
  if (text) text->SetData(Extensions::ToStringShorten(amount));
}

// A place multiplier of exactly 1, or below it, leaves the flag off.
void Item::OnChanged() {
  if (_animator) _animator->SetBool(kIsMultiplier, MultiplierPlace() > 1);
}

std::string Item::GetSaveData() const {
  return nlohmann::ordered_json{{"grade", _grade}}.dump();
}

bool Item::LoadFromJson(std::string_view json, std::string* error) {
  const std::optional<int> grade = SavedGrade::Read(json, "grade", world(), error);
  // The grade is applied only after a successful read, so a rejected text leaves the item as it
  // was.
  if (grade) SetGrade(*grade);
  return grade.has_value();
}

void Item::OnDrag() {
  OnItemDrag.Raise(this, true);
}

void Item::OnDrop() {
  // Puts the item back at its resting depth before listeners hear that the drag ended.
  ExtensionsGame::SetZLocal(transform(), kDepth);
  OnItemDrag.Raise(this, false);
}
