#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Placeable.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

class Item;
class Place;

// What the scene sets on every crate: its drop and how often it shakes.
struct BoxViewSettings {
  float dropTime = 0.5f;
  // Height profile of the drop over its progress from 0 to 1.
  engine::AnimationCurve _curveDrop = engine::AnimationCurve::Linear(0, 1, 1, 0);
  float dropHeight = 10;
  // Seconds between two shakes; the first comes sooner.
  float _timeShake = 2;
};

// A crate on the field. It lands on its place with a short drop, shakes now and then, and opens
// into an item of the grade it holds when tapped; gift and mystery crates open through a popup
// in which the player spins for the grade, or, in a scene without that popup, at once into the
// field's random-crate grade. Its picture is the sprite renderer on its object
// (or the first below it); its animator receives the "shake" trigger.
class BoxView : public Placeable, public BoxViewSettings {
 public:
  enum class BoxType {
    Box = 1,  // the timer crate
    BoxGift = 2,
    BoxMystery = 3,
    BoxShop = 4,
    BoxRewardedVideo = 5,
    BetterBox = 11,  // a timer crate with a better grade inside
  };
  // The enumeration name ("BetterBox").
  static std::string TypeName(BoxType type);

  static constexpr float Z_OFFSET = -0.001f;
  static constexpr const char* kShakeTrigger = "shake";

  // Scene settings.
  BoxType _boxType = BoxType::Box;
  engine::AudioClip _sndSpawn;
  engine::AudioClip _sndUnpack;
  engine::Ref<engine::GameObject> _particlesUnpackTemplate;
  // The picture of a BetterBox per grade inside.
  std::vector<engine::Sprite> _grades;

  BoxView() = default;
  // A copy finds its own parts when it is created; only the settings are copied.
  BoxView(const BoxView& other);

  BoxType boxType() const { return _boxType; }
  // Gift and mystery crates open through the spin popup.
  bool IsRandomBox() const;
  int itemGradeInside() const { return _itemGradeInside; }
  bool isDropNow() const { return _isDropNow; }
  float timerShake() const { return _timerShake; }

  void SetItemInside(int grade);
  // Puts the crate on the place; it falls when it is shown, otherwise it rests there at once.
  void DropTo(Place* place);
  // Opens the crate unless it is still falling.
  void OnClick() override;
  void Open();
  // Replaces the crate by an item of `grade`. Also the mystery popup's callback.
  void UnboxItem(int grade);
  void AddExpByOpen(int grade, Item* item);
  // 1 + 2 + ... + gradeOpened, at least 1.
  static int GetExpBonus(int gradeOpened);

  // The crate's own save text: {"itemMinGrade":N}.
  std::string GetSaveData() const;
  // Puts the saved grade inside; false, with the reason, when the text is not such a record.
  bool LoadFromJson(std::string_view json, std::string* error);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void FindParts();
  // Hands a gift or mystery crate to the spin popup; false when no popup took it.
  bool OpenThroughPopup();
  void UnboxRandomGrade();
  engine::Routine Dropping();
  void Rest();
  void PlaySound(const engine::AudioClip& clip);
  bool GivesExpByOpen() const;

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SpriteRenderer> _sr;
  int _itemGradeInside = 0;
  float _timerShake = 0;
  bool _isDropNow = false;
  bool _isOpened = false;
  bool _isPartsFound = false;
};
