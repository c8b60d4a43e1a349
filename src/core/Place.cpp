/*
 * Implements a cell whose content is whatever child object carries the item or box tag. The
 * queries share one cached scan of the children, and DropItem decides between return, merge, swap
 * and move on the basis of those queries. Drag events drive the highlight, and a change of the
 * cell's multipliers is passed on to the item standing here.
 */
#include "core/Place.h"

#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/PlaceSaveData.h"
#include "core/Tags.h"
#include "platform/engine/Log.h"

// The field reference is cleared after the base copy, and the highlight, multipliers, cached scan
// and subscriptions start out at their defaults instead of the original's.
Place::Place(const Place& other) : WorldDependentItem(other) {
  _gf = nullptr;
}

void Place::Awake() {
  _highlight = gameObject()->Find(kHighlightName);
}

void Place::Start() {
  engine::Ref<Place> self(this);
  _dragToken = Item::OnItemDrag.Subscribe([self](Item* item, bool isDrag) {
    if (self) self->OnItemDrag(item, isDrag);
  });
  _modToken = _mod.onChanged.Subscribe([self] {
    // The item's income depends on these multipliers, so it is notified; an empty place has nobody
    // to tell.
    if (Item* item = self ? self->GetItem() : nullptr) item->OnChanged();
  });
  _isSubscribed = true;
}

void Place::OnDestroy() {
  if (!_isSubscribed) return;
  Item::OnItemDrag.Unsubscribe(_dragToken);
  _mod.onChanged.Unsubscribe(_modToken);
  _isSubscribed = false;
}

Place::Occupants& Place::occupants() const {
  const engine::GameObject* self = gameObject();
  // The raw child pointers are reused only while the children version is unchanged; anything that
  // adds or removes a child must therefore change that version.
  if (_occupants && _occupants->childrenVersion == self->childrenVersion()) return *_occupants;
  Occupants found{.childrenVersion = self->childrenVersion()};
  for (const auto& child : self->children()) {
    if (child->isDestroyed()) continue;
    const bool item = child->tag == Tags::Item, box = child->tag == Tags::Box;
    if (item && !found.item) found.item = child.get();
    if (box && !found.box) found.box = child.get();
    // This remembers whichever tagged child comes first, so GetPlaceable can answer for an item or
    // a crate without a second scan.
    if ((item || box) && !found.first) found.first = child.get();
  }
  _occupants = found;
  return *_occupants;
}

bool Place::HasItem() const {
  return occupants().item != nullptr;
}

bool Place::HasBox() const {
  return occupants().box != nullptr;
}

bool Place::IsEmpty() const {
  return occupants().first == nullptr;
}

Item* Place::GetItem() const {
  Occupants& o = occupants();
  if (!o.item) return nullptr;
  // Components can change while the children do not, so the Item pointer is checked against its
  // own version. The empty optional after a new scan forces the first lookup.
  if (o.itemComponentsVersion != o.item->componentsVersion()) {
    o.itemComponent = o.item->GetComponent<Item>();
    o.itemComponentsVersion = o.item->componentsVersion();
  }
  return o.itemComponent;
}

BoxView* Place::GetBox() const {
  engine::GameObject* child = occupants().box;
  return child ? child->GetComponent<BoxView>() : nullptr;
}

Placeable* Place::GetPlaceable() const {
  engine::GameObject* child = occupants().first;
  return child ? child->GetComponent<Placeable>() : nullptr;
}

void Place::DropItem(Placeable* droppedPlaceable) {
  if (!droppedPlaceable) return;
  Placeable* current = GetPlaceable();
  // Dropped where it already stands, the placeable only glides back, and the field is not told of
  // a move. This must come before the grade check, where an item would otherwise match itself.
  if (current == droppedPlaceable) {
    droppedPlaceable->Return();
    return;
  }
  GameFieldController* field = gameField();
  Item* mine = GetItem();
  auto* droppedItem = dynamic_cast<Item*>(droppedPlaceable);
  if (mine && droppedItem && droppedItem->Grade() == mine->Grade()) {
    if (field) {
      field->MergeItems(droppedItem, mine);
      field->OnItemMoved();
    }
    return;
  }
  // The old occupant has to leave first: once the dropped placeable is reparented, its parent is
  // this place and its origin is lost.
  if (current) current->SetParent(droppedPlaceable->gameObject()->parent());
  droppedPlaceable->SetParent(gameObject());
  if (field) field->OnItemMoved();
}

void Place::Dispose() {
  if (Item* item = GetItem()) item->Dispose();
  gameObject()->engine()->Destroy(gameObject());
}

std::string Place::GetSaveData() const {
  return PlaceSaveData{PlaceableSaveData::Of(*this)}.ToJson();
}

bool Place::LoadFromJson(std::string_view json) {
  const PlaceSaveData saved = PlaceSaveData::FromJson(json);
  if (!saved.placeable) {
    engine::Log::Info("Place load: NO Placeable!");
    return false;
  }
  GameFieldController* field = gameField();
  return field && saved.placeable->Load(*this, *field);
}

void Place::OnPointerClick() {
  if (BoxView* box = GetBox()) box->OnClick();
}

void Place::OnItemDrag(Item* item, bool isDrag) {
  if (!_highlight || !gameObject()->activeInHierarchy()) return;
  // Hiding comes before the grade comparison, so the end of a drag clears the highlight even if
  // this place's item has changed meanwhile.
  if (!isDrag) {
    _highlight->SetActive(false);
    return;
  }
  Item* mine = GetItem();
  // Excluding the dragged item itself keeps its own place from lighting up.
  if (mine && item && mine != item && mine->Grade() == item->Grade()) _highlight->SetActive(true);
}
