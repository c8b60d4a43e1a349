#pragma once

#include <vector>

#include "core/PlaceableType.h"
#include "core/WorldDependentItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/RaycastHit2D.h"

class Place;
class SpriteSortingOrderSetter;

// Something that stands on a place: an item or a crate. It can be tapped and, when draggable,
// dragged and dropped onto another place; afterwards it glides back to the centre of its parent.
// The pointer handlers below are what the pointer event system calls on this object.
class Placeable : public WorldDependentItem {
 public:
  // Speed of the return glide, in local units per second.
  static constexpr float kReturnSpeed = 30;
  static constexpr float kRestDepth = -1;

  // Scene settings: drag gestures and taps are handled.
  bool _isDraggable = false;
  bool _isClickable = false;

  Placeable() = default;
  // A copy finds its own parts when it is created; only the settings are copied.
  Placeable(const Placeable& other);

  // By tag: Box, Item or Other.
  PlaceableType placeableType() const;
  // The place this placeable was last attached to with SetParent.
  Place* place() const { return _place.get(); }
  bool isDragNow() const { return _isDragNow; }

  // Moves under `parent` (keeping the world position), remembers it as the place when it is one,
  // and glides to its centre.
  void SetParent(engine::GameObject* parent);
  // Glides back to the centre of the parent.
  void Return();
  // Draws this object and its children above everything else, or back in their normal order.
  void SetOrderTop(bool isTop);

  // Pointer handlers.
  void OnBeginDrag();
  // Ends the drag over the colliders under the pointer (InputController).
  void OnEndDrag();
  void OnPointerClick();
  // Ends a drag over these colliders: the first place among them gets the drop.
  void EndDragOver(const std::vector<engine::RaycastHit2D>& hitsUnderPointer);
  // Keeps a dragged placeable at the pointer's world position, in front of the field.
  void FollowPointer(engine::Vec2 pointerWorldPosition);

  virtual void OnDrag() {}
  virtual void OnDrop() {}
  virtual void OnClick() {}

  // While dragged, follows the pointer (InputController).
  void Update() override;

 protected:
  // The routine that moves the object to local position zero.
  engine::Routine Returning();

 private:
  void StopReturning();
  // At local position zero, resting depth, normal drawing order: where a glide ends.
  void RestAtCentre();

  bool _isDragNow = false;
  std::vector<engine::Ref<SpriteSortingOrderSetter>> _spriteSortingOrders;
  bool _isSortingCollected = false;
  engine::Ref<Place> _place;
  engine::CoroutineId _returning = 0;
};
