#pragma once

#include <string>

#include "features/boosters/AutoMergePairFinder.h"
#include "kit/SingletonBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

class Booster;
class GameFieldController;
class Item;
class Place;

// What the scene sets on the auto-merge.
struct AutoMergeContollerSettings {
  // World units per second of the item sliding onto its partner; 0 or less merges at once.
  float speedMerging = 10;
  // Seconds of game time between one automatic merge and the search for the next pair.
  float mergingDelay = 0;
  // Played when autoplay is granted.
  engine::AudioClip clipEnableAutoplay;
};

// While the Autoplay booster of the world shown is active, merges that world's items by itself:
// it picks two items of one grade, slides one onto the other and merges them, waits mergingDelay
// and looks again. The slide stops the moment the booster ends, or when the player takes hold of
// either item or it goes away; an item stopped on its way glides back to its own place.
class AutoMergeContoller : public SingletonMono<AutoMergeContoller>,
                           public AutoMergeContollerSettings {
 public:
  // The sliding item's depth, in front of the field.
  static constexpr float kSlideDepth = -5;

  // Seconds left of the pause after the last automatic merge.
  float mergeDelay = 0;
  // A slide-and-merge is under way.
  bool isAuoMergingItemsNow = false;

  // The Autoplay booster of the world shown, or null.
  Booster* booster() const;
  // The field autoplay works on: the world last shown, or else the world shown now.
  GameFieldController* field() const;
  // The world last shown, as announced; empty before the first announcement.
  const std::string& world() const { return _world; }

  // Asks for a rewarded video; its reward grants autoplay.
  void Activate();
  // With the reward: activates the Autoplay booster and plays clipEnableAutoplay.
  void OnRewarded(bool isReward);
  // Grants autoplay without a video.
  void StartAutoMerge();
  void OnWorldChanged(const std::string& world);

  void Start() override;
  void Update() override;

 private:
  // What a slide that stops on its way does with the moving item.
  enum class SlideEnd { Continue, LeaveItem, ReturnItem };
  struct Slide {
    engine::Ref<Item> from;
    engine::Ref<Item> to;
    engine::Ref<GameFieldController> field;
    engine::Ref<Place> home;  // the place the moving item stands on
  };

  // The Autoplay booster of the field's world, or null.
  static Booster* BoosterOf(const GameFieldController& field);
  // Looks for a pair on the field and starts its slide.
  void TryStartSlide(GameFieldController& field);
  engine::Routine SlideAndMerge(Slide slide);
  static SlideEnd CheckSlide(const Slide& slide);
  static void PlaceAt(Item& item, engine::Vec2 at);

  std::string _world;
  AutoMergePairFinder _pairs;
  engine::Subscription _worldShown;
};
