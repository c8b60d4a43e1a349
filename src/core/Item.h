#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Modifiers.h"
#include "core/Placeable.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TimeSpan.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

class GameFieldController;
class GameplayController;
class ItemsController;

// What the scene sets on every item.
struct ItemSettings {
  // The production interval in seconds.
  float tickDelay = 2;
};

// The mergeable thing on the field: an item of a grade. It shows the grade's visual (a copy of
// the grade's template) or, without one, its own picture: the sprite renderer of its child named
// "Sprite". Every tickDelay seconds, while its world is shown, it adds its coins per tick to the
// world's balance and shows the amount floating above it. Its income is multiplied by the world's
// coin factor, by its own modifiers and by the modifiers of its place; its animator, if any,
// receives the "merge" and "tick" triggers and the "isMultiplier" flag.
class Item : public Placeable, public ItemSettings {
 public:
  static constexpr const char* ANIM_MERGE = "merge";
  static constexpr const char* ANIM_TICK = "tick";
  // Animator flag: the place multiplies this item's income.
  static constexpr const char* kIsMultiplier = "isMultiplier";
  static constexpr const char* kSpriteName = "Sprite";
  static constexpr float kDepth = -0.001f;

  // Raised when any item starts (true) or ends (false) a drag.
  static inline engine::Event<Item*, bool> OnItemDrag;
  // Raised when any item has earned a tick, with the coins it added.
  static inline engine::Event<const Item&, double> OnItemTicked;

  // Made by the scene: the floating coin text (a template with a TextFloatingEffect), the tick
  // sound, and the effects shown when the item gains experience.
  engine::Ref<engine::GameObject> _textEffectTemplate;
  engine::AudioClip _sndTick;
  engine::Ref<engine::GameObject> _particlesMergedTemplate;
  engine::Ref<engine::GameObject> _expTrailTemplate;

  // Seconds since the last tick; starts at a random value in [-tickDelay, 0].
  float timer = 0;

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

  // The item's own save text: {"grade":N}.
  virtual std::string GetSaveData() const;
  // Sets the saved grade; false, with the reason, when the text is not such a record.
  virtual bool LoadFromJson(std::string_view json, std::string* error);

  // Sets or replaces the item's own multiplier `id`.
  void SetModifier(const std::string& id, float mod);
  // The item's own multiplier `id`, or 1 when missing.
  float GetModifier(const std::string& id) const { return _modifiers.GetModifier(id); }
  // The product of the item's own multipliers, 1 when there are none.
  float GetModifiersAll() const { return _modifiers.GetModifiersAll(); }
  // That product as of the last change; 0 until the grade is set.
  float ModifiersMultiplier() const { return _modifiersMultiplier; }
  // The multipliers of the place the item is attached to; 1 without a place.
  double MultiplierPlace() const;

  // Coins per tick with the world's coin factor and all multipliers, and without anything.
  double CoinsPerTickCurrent() const;
  double CoinsPerTickCurrentUnmod() const;
  // The same, with the world's coin factor and grade table already looked up (a sum over a whole
  // field looks them up once).
  double CoinsPerTickWith(double coinFactor, const ItemsController* items) const;
  double coinsPerSeconds() const { return CoinsPerTickCurrent() / tickDelay; }
  double coinsPerSecondsUnmod() const { return CoinsPerTickCurrentUnmod() / tickDelay; }

  // What the item earns over a span while the game is closed: its unmodified income, weighted by
  // the world's coin factor and the item's own offline factor. Nothing for a span that is not
  // positive.
  engine::Decimal SimulateTime(engine::TimeSpan span) const;
  // The world's coin factor over the span (CrateOdds::CoinFactorOver).
  double GetBoostersMultiplier(engine::TimeSpan span) const;
  // A factor of the item's own for offline income; 1 here.
  virtual double GetAdditionalMultipliers(engine::TimeSpan span) const;

  // Achievement points of the item: CalcPointsForGrade(Grade()).
  int Points() const { return CalcPointsForGrade(_grade); }
  // 2 to the power of the grade (1 for grade 0), saturating at the largest int.
  static int CalcPointsForGrade(int grade);

  // Earns one tick: the "tick" trigger, the floating amount, the coins and the tick sound.
  void Tick();
  // Refreshes the "isMultiplier" flag from the place's multipliers.
  void OnChanged();

  void OnDrag() override;
  void OnDrop() override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void ShowVisual(const engine::GameObject* containerTemplate, const engine::Sprite& picture);
  void ShowCoinsText(double amount) const;
  static engine::GameObject* SpawnEffect(const engine::Ref<engine::GameObject>& effectTemplate,
                                         engine::Vec3 position);

  static inline std::map<int, int> ptsGradeDict;

  Modifiers _modifiers;
  float _modifiersMultiplier = 0;
  engine::Ref<GameplayController> _gpc;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SpriteRenderer> _spriteItem;
  engine::Ref<engine::GameObject> _containerSpawned;
  engine::Ref<GameFieldController> _fieldSubscribed;
  engine::EventToken _fieldToken = 0;
  int _grade = 0;
  bool _isPartsFound = false;
};
