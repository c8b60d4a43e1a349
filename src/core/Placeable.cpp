/*
 * Moves a placeable either with the pointer, while it is dragged, or back to its parent's centre.
 * OnBeginDrag stops a running glide because both write the same position, Update then follows the
 * pointer, and EndDragOver offers the object to a place before starting the next glide.
 */
#include "core/Placeable.h"

#include "core/ExtensionsGame.h"
#include "core/InputController.h"
#include "core/Place.h"
#include "core/SpriteSortingOrderSetter.h"
#include "core/TagsExt.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"

Placeable::Placeable(const Placeable& other)
    : WorldDependentItem(other),
      _isDraggable(other._isDraggable),
      _isClickable(other._isClickable) {
  _gf = nullptr;
}

PlaceableType Placeable::placeableType() const {
  if (TagsExt::IsBox(gameObject())) return PlaceableType::Box;
  if (TagsExt::IsItem(gameObject())) return PlaceableType::Item;
  return PlaceableType::Other;
}

void Placeable::SetParent(engine::GameObject* parent) {
  gameObject()->SetParent(parent);
  // Moving under an object that is not a place clears the remembered one.
  _place = TagsExt::IsPlace(parent) ? parent->GetComponent<Place>() : nullptr;
  Return();
}

void Placeable::Return() {
  StopReturning();
  // An inactive object skips the glide and lands at once.
  if (gameObject()->activeInHierarchy())
    _returning = StartCoroutine(Returning());
  else
    RestAtCentre();
}

void Placeable::RestAtCentre() {
  engine::Transform& t = transform();
  t.SetLocalPosition({});
  // Comes after the reset to zero, which would otherwise overwrite the resting depth.
  ExtensionsGame::SetZLocal(t, kRestDepth);
  SetOrderTop(false);
}

void Placeable::StopReturning() {
  if (_returning != 0) StopCoroutine(_returning);
  _returning = 0;
}

engine::Routine Placeable::Returning() {
  engine::Transform& t = transform();
  const engine::Vec3 start = t.localPosition();
  // A start 15 units away at 30 units per second takes 0.5 seconds. At distance 0 the loop is
  // skipped and the object comes to rest immediately.
  const float duration = start.Length() / kReturnSpeed;
  for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    t.SetLocalPosition(engine::Vec3::Lerp(start, {}, elapsed / duration));
    co_yield engine::NextFrame{};
  }
  RestAtCentre();
}

void Placeable::SetOrderTop(bool isTop) {
  // The setters are collected on first use, inactive children included; ones added later are not
  // picked up.
  if (!_isSortingCollected) {
    _isSortingCollected = true;
    for (auto* setter : gameObject()->GetComponentsInChildren<SpriteSortingOrderSetter>(true))
      _spriteSortingOrders.emplace_back(setter);
  }
  for (auto& setter : _spriteSortingOrders)
    if (setter) setter->SetTop(isTop);
}

void Placeable::OnBeginDrag() {
  if (!_isDraggable) return;
  StopReturning();
  _isDragNow = true;
  OnDrag();
  SetOrderTop(true);
}

void Placeable::FollowPointer(engine::Vec2 pointerWorldPosition) {
  if (_isDragNow) transform().SetPosition({pointerWorldPosition.x, pointerWorldPosition.y, 0});
}

void Placeable::Update() {
  if (!_isDragNow) return;
  if (const InputController* input = InputController::instance()) FollowPointer(input->position());
}

void Placeable::OnEndDrag() {
  const InputController* input = InputController::instance();
  EndDragOver(input ? input->GetClickRaycast() : std::vector<engine::RaycastHit2D>{});
}

void Placeable::EndDragOver(const std::vector<engine::RaycastHit2D>& hitsUnderPointer) {
  if (!_isDraggable) return;
  _isDragNow = false;
  for (const auto& hit : hitsUnderPointer) {
    engine::GameObject* hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    Place* target = TagsExt::IsPlace(hitObject) ? hitObject->GetComponent<Place>() : nullptr;
    if (!target) continue;
    target->DropItem(this);
    break;
  }
  OnDrop();
  // Runs whether or not a place was hit, and glides to whichever parent the object has by now.
  Return();
}

void Placeable::OnPointerClick() {
  if (_isClickable) OnClick();
}
