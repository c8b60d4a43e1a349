/*
 * Grants autoplay and then merges one pair at a time. Activate leads through the video to
 * OnRewarded, which activates the booster; Update then waits out the pause, has a pair picked and
 * starts a coroutine that moves one item and hands both to the field's MergeItems. While
 * isAuoMergingItemsNow is set, Update does nothing, so each way out of the coroutine has to clear
 * it.
 */
#include "features/boosters/AutoMergeContoller.h"

#include "core/AdsShow.h"
#include "core/AudioController.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "core/ShownWorld.h"
#include "features/boosters/BoostersController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

Booster* AutoMergeContoller::booster() const {
  BoostersController* boosters = BoostersController::GetInstance(ShownWorld::Current().Name());
  return boosters ? boosters->GetBooster(BoosterType::Autoplay) : nullptr;
}

GameFieldController* AutoMergeContoller::field() const {
  return GameFieldController::GetInstance(_world.empty() ? ShownWorld::Current().Name() : _world);
}

Booster* AutoMergeContoller::BoosterOf(const GameFieldController& field) {
  // Goes through the given field, not the world shown, so a running slide is judged by its own
  // world even after the player switches to another.
  BoostersController* boosters = field.GetController<BoostersController>();
  return boosters ? boosters->GetBooster(BoosterType::Autoplay) : nullptr;
}

void AutoMergeContoller::Activate() {
  // The video can end after this object is gone, so the callback tests a reference instead of
  // using a bare this.
  engine::Ref<AutoMergeContoller> self(this);
  AdsShow::Current().ShowRewardedVideo([self](bool isReward) {
    if (self) self->OnRewarded(isReward);
  });
}

void AutoMergeContoller::OnRewarded(bool isReward) {
  if (!isReward) return;
  Booster* autoplay = booster();
  if (!autoplay) {
    engine::Log::Warning("AutoMergeContoller: the world shown has no Autoplay booster");
    return;
  }
  autoplay->Activate();
  if (AudioController* audio = AudioController::instance())
    audio->PlaySound(clipEnableAutoplay, 1, 1);
}

void AutoMergeContoller::StartAutoMerge() {
  OnRewarded(true);
}

void AutoMergeContoller::OnWorldChanged(const std::string& world) {
  _world = world;
}

void AutoMergeContoller::Start() {
  engine::Ref<AutoMergeContoller> self(this);
  _worldShown = GameEvents::onWorldShown.Listen([self](const std::string& world) {
    if (self) self->OnWorldChanged(world);
  });
}

void AutoMergeContoller::Update() {
  if (isAuoMergingItemsNow) return;
  const Booster* autoplay = booster();
  if (!autoplay || !autoplay->IsActive()) return;
  if (mergeDelay > 0) {
    mergeDelay -= engine::Time::deltaTime();
    return;
  }
  if (GameFieldController* shown = field()) TryStartSlide(*shown);
}

void AutoMergeContoller::TryStartSlide(GameFieldController& field) {
  const ItemsController* items = field.itemsController();
  if (!items) return;
  const int count = static_cast<int>(field.Items.size());
  // The random start varies which item moves. Find wraps around, so items before it are considered
  // too.
  const int start = engine::Random::Range(0, count - 1);
  const auto pair = _pairs.Find(field.Items, start, items->GradesCount());
  if (!pair) return;
  StartCoroutine(SlideAndMerge({pair->from, pair->to, &field, pair->from->place()}));
  // Update leaves this untouched while a slide runs, so the pause counts from the slide's end,
  // merged or called off.
  mergeDelay = mergingDelay;
}

engine::Routine AutoMergeContoller::SlideAndMerge(Slide slide) {
  isAuoMergingItemsNow = true;
  // Nothing has moved yet, so neither way of stopping has an item to send back.
  if (CheckSlide(slide) != SlideEnd::Continue) {
    isAuoMergingItemsNow = false;
    co_return;
  }
  slide.from->SetOrderTop(true);
  const engine::Vec2 start = slide.from->transform().position().xy();
  const float distance = engine::Vec2::Distance(start, slide.to->transform().position().xy());
  // A distance of 5 at speed 10 takes 0.5 s. A duration of 0 skips the loop, and with it the
  // division by duration.
  const float duration = speedMerging > 0 ? distance / speedMerging : 0;
  for (float elapsed = 0; elapsed < duration;) {
    co_yield engine::NextFrame{};
    // Checked after each wait, before the items are touched: during the frame either may have been
    // destroyed, picked up or changed.
    if (const SlideEnd end = CheckSlide(slide); end != SlideEnd::Continue) {
      if (end == SlideEnd::ReturnItem) slide.from->Return();
      isAuoMergingItemsNow = false;
      co_return;
    }
    elapsed += engine::Time::deltaTime();
    const float t = elapsed < duration ? elapsed / duration : 1;
    // The partner's position is read anew each frame, so the slide still ends on it if it moves.
    PlaceAt(*slide.from, engine::Vec2::Lerp(start, slide.to->transform().position().xy(), t));
  }
  PlaceAt(*slide.from, slide.to->transform().position().xy());
  slide.field->MergeItems(slide.from.get(), slide.to.get());
  isAuoMergingItemsNow = false;
}

AutoMergeContoller::SlideEnd AutoMergeContoller::CheckSlide(const Slide& slide) {
  Item* from = slide.from.get();
  // Tested before the reasons to return the item: one that is gone cannot be sent back, and one
  // that is held or has a new place must not be pulled home.
  if (!from || from->gameObject()->isDestroyed() || from->isDragNow() ||
      from->place() != slide.home.get())
    return SlideEnd::LeaveItem;  // gone, held by the player, or already on its way elsewhere
  const GameFieldController* field = slide.field.get();
  const Booster* autoplay = field ? BoosterOf(*field) : nullptr;
  const Item* to = slide.to.get();
  // Without a field autoplay is null, so the chain stops before field is used.
  const bool going = autoplay && autoplay->IsActive() && field->gameObject()->activeInHierarchy() &&
                     to && !to->gameObject()->isDestroyed() && !to->isDragNow() &&
                     to->Grade() == from->Grade();
  return going ? SlideEnd::Continue : SlideEnd::ReturnItem;
}

void AutoMergeContoller::PlaceAt(Item& item, engine::Vec2 at) {
  item.transform().SetPosition({at.x, at.y, kSlideDepth});
}
