#pragma once

#include "core/Placeable.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

// The mergeable thing on the field: an item of a grade. It shows the grade's visual (a copy of
// the grade's template) or, without one, its own picture: the sprite renderer of its child named
// "Sprite". Its animator, if any, receives the "merge" trigger.
class Item : public Placeable {
 public:
  static constexpr const char* ANIM_MERGE = "merge";
  static constexpr const char* kSpriteName = "Sprite";
  static constexpr float kDepth = -0.001f;

  // Raised when any item starts (true) or ends (false) a drag.
  static inline engine::Event<Item*, bool> OnItemDrag;

  // Scene settings: the effects shown when the item gains experience.
  engine::Ref<engine::GameObject> _particlesMergedTemplate;
  engine::Ref<engine::GameObject> _expTrailTemplate;

  Item() = default;
  // A copy finds its own parts when it is created; only the settings are copied.
  Item(const Item& other);

  int Grade() const { return _grade; }
  // The grade's visual, if it has one.
  engine::GameObject* containerSpawned() const { return _containerSpawned.get(); }
  engine::SpriteRenderer* spriteItem() const { return _spriteItem.get(); }

  virtual void SetGrade(int grade);
  // One grade up, with the merge animation and the experience effects.
  void Upgrade();
  // Shows the merge particles and the experience trail at the item.
  void SpawnAddexpEffect();
  void Dispose();

  void OnDrag() override;
  void OnDrop() override;

  void Awake() override;

 private:
  void FindParts();
  void ShowVisual(const engine::GameObject* containerTemplate, const engine::Sprite& picture);
  static void SpawnEffect(const engine::Ref<engine::GameObject>& effectTemplate,
                          engine::Vec3 position);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SpriteRenderer> _spriteItem;
  engine::Ref<engine::GameObject> _containerSpawned;
  int _grade = 0;
  bool _isPartsFound = false;
};
