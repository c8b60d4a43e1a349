#include "core/Item.h"

#include <string>

#include "core/ExtensionsGame.h"
#include "core/ItemsController.h"
#include "kit/PoolManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

Item::Item(const Item& other)
    : Placeable(other),
      _particlesMergedTemplate(other._particlesMergedTemplate),
      _expTrailTemplate(other._expTrailTemplate) {}

void Item::FindParts() {
  _isPartsFound = true;
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  engine::GameObject* sprite = gameObject()->Find(kSpriteName);
  _spriteItem = sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Item::Awake() {
  gameObject()->name += "_" + std::to_string(engine::Random::Range(0, 99999));
  if (!_isPartsFound) FindParts();
}

void Item::SetGrade(int grade) {
  if (!_isPartsFound) FindParts();
  _grade = grade;
  if (const ItemsController* items = ItemsController::GetInstance(world());
      items && items->GradesCount() > 0) {
    const ItemGradeData& data = items->GetGradeData(grade);
    ShowVisual(data.itemContainerTemplate.get(), data.sprite);
  } else {
    engine::Log::Warning("Item: no grade table in world " + world() + " for grade " +
                         std::to_string(grade));
  }
  ExtensionsGame::SetZLocal(transform(), kDepth);
}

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

void Item::Upgrade() {
  SetGrade(_grade + 1);
  if (_animator) _animator->SetTrigger(ANIM_MERGE);
  SpawnAddexpEffect();
}

void Item::SpawnEffect(const engine::Ref<engine::GameObject>& effectTemplate,
                       engine::Vec3 position) {
  if (!effectTemplate) return;
  engine::GameObject* effect = PoolManager::Get(*effectTemplate);
  if (!effect) return;
  effect->transform().SetPosition(position);
  effect->SetActive(true);
}

void Item::SpawnAddexpEffect() {
  SpawnEffect(_particlesMergedTemplate, transform().position());
  SpawnEffect(_expTrailTemplate, transform().position());
}

void Item::Dispose() {
  gameObject()->engine()->Destroy(gameObject());
}

void Item::OnDrag() {
  OnItemDrag.Raise(this, true);
}

void Item::OnDrop() {
  ExtensionsGame::SetZLocal(transform(), kDepth);
  OnItemDrag.Raise(this, false);
}
