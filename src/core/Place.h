#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Modifiers.h"
#include "core/WorldDependentItem.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

class BoxView;
class Item;
class Placeable;

// A cell of the field. It holds at most one placeable, a child object tagged "Item" or "Box",
// and takes the drops of dragged items: a move, a swap or a merge. A child named "Highlight"
// is shown while a dragged item could merge with this place's item. Its modifiers multiply the
// income of the item standing on it. What stands here is looked up again only once the place's
// children change, so a child counts with the tag it had when it joined.
class Place : public WorldDependentItem {
 public:
  static constexpr const char* kHighlightName = "Highlight";

  Place() = default;
  // A copy finds its own parts when it is created.
  Place(const Place& other);

  bool HasItem() const;
  bool HasBox() const;
  // Neither an item nor a crate stands here.
  bool IsEmpty() const;
  Item* GetItem() const;
  BoxView* GetBox() const;
  Placeable* GetPlaceable() const;
  engine::GameObject* highlight() const { return _highlight.get(); }
  // The multipliers this place gives to the item standing on it.
  Modifiers& modifiers() { return _mod; }
  const Modifiers& modifiers() const { return _mod; }

  // Takes a dropped placeable: it glides back when it is this place's own, merges with an item of
  // the same grade, or moves here, sending what stood here to where it came from.
  void DropItem(Placeable* droppedPlaceable);
  // Destroys the item on the place and the place itself (a crate on it goes with the place).
  void Dispose();

  // The saved record of the place's content (a PlaceSaveData text).
  virtual std::string GetSaveData() const;
  // Rebuilds the content from such a record; what cannot be restored is logged and left out,
  // and the answer is false.
  virtual bool LoadFromJson(std::string_view json);

  // Pointer handler: a tap anywhere on the cell opens the crate on it.
  void OnPointerClick();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The first live children tagged "Item", "Box", and either, as of a version of the place's
  // children: the field asks what stands where many times a frame.
  struct Occupants {
    uint64_t childrenVersion = 0;
    engine::GameObject* item = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* first = nullptr;
    // The item's Item component, as of a version of the item's components.
    std::optional<uint64_t> itemComponentsVersion;
    Item* itemComponent = nullptr;
  };

  Occupants& occupants() const;
  void OnItemDrag(Item* item, bool isDrag);

  mutable std::optional<Occupants> _occupants;

  engine::Ref<engine::GameObject> _highlight;
  Modifiers _mod;
  engine::EventToken _dragToken = 0;
  engine::EventToken _modToken = 0;
  bool _isSubscribed = false;
};
