// The shop popup of PopupsBuilder: a scrolling list of rows made from one hidden row template.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/PopupsBuilder.h"
#include "ui/ShopItem.h"
#include "ui/ShopPopup.h"

using engine::SpriteShape;
using engine::TextAnchor;

namespace {

// The list is stretched inside this size, so with the margins set below it becomes 1140 by 760, a
// little more than five rows at a pitch of 150.
constexpr engine::Vec2 kPanelSize{1200, 960};
constexpr float kRowGap = 14;
constexpr engine::Color kRow{0.24f, 0.29f, 0.42f, 1};
constexpr engine::Color kList{0.1f, 0.13f, 0.2f, 1};
constexpr engine::Color kLocked{0.05f, 0.06f, 0.1f, 0.55f};
constexpr engine::Color kUnknown{0.45f, 0.47f, 0.55f, 1};
constexpr engine::Color kVideo{0.62f, 0.36f, 0.85f, 1};
constexpr engine::Color kDescription{0.75f, 0.8f, 0.9f, 1};

// Top-stretched in the list: full width, `height` tall, its top `top` units below the list's.
UiFactory::Layout TopRow(float top, float height) {
  // Both anchors lie on the parent's top edge and the pivot is at the top middle, so a larger
  // `top` moves the rectangle down and `height` is used as it is.
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, height}};
}

}  // namespace

void PopupsBuilder::BuildShopPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "ShopPopup", "Shop");
  panel->GetComponent<engine::RectTransform>()->sizeDelta = kPanelSize;
  // The popup component sits on the panel's parent, not on the panel, so showing or hiding it
  // takes in everything the frame built.
  auto* popup = panel->parent()->AddComponent<ShopPopup>();
  popup->_closeButton = CloseButton(panel);
  // Stretched over the panel with the pivot at the bottom middle: 60 narrower and 200 shorter,
  // raised by 30. That leaves 30 units at the sides and the bottom and 170 at the top for the
  // title.
  engine::Image* list = _ui.Image("List", panel, {{0, 0}, {1, 1}, {0.5f, 0}, {0, 30}, {-60, -200}},
                                  UiFactory::Shape(SpriteShape::RoundedRect, kList));
  popup->_scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  // Starts with no height; ShopPopup::ReinitItems sets it from the number of rows shown.
  popup->_shopItemsContainer =
      _ui.Rect(popup->_scroll->contentPath, list->gameObject(), TopRow(0, 0));
  // The template hangs under the list, outside the container, so it never counts as a row. It
  // takes its height from the same rowPitch that Init uses to space the copies.
  popup->_shopItemTemplate = BuildShopRow(list->gameObject(), popup->rowPitch);
}

engine::GameObject* PopupsBuilder::BuildShopRow(engine::GameObject* parent, float pitch) {
  // A pitch of 150 gives a row 136 tall, so copies placed one pitch apart leave 14 units between
  // them. Init replaces the top offset on each copy.
  engine::Image* background =
      _ui.Image("ShopItemTemplate", parent, TopRow(kRowGap / 2, pitch - kRowGap),
                UiFactory::Shape(SpriteShape::RoundedRect, kRow));
  engine::GameObject* row = background->gameObject();
  // The width is relative to the stretched parent: -28 leaves 14 units on each side.
  background->GetComponent<engine::RectTransform>()->sizeDelta.x = -2 * kRowGap;
  // The template itself stays hidden; ShopPopup::Init switches on each copy.
  row->SetActive(false);
  auto* item = row->AddComponent<ShopItem>();
  item->_unknownSprite = UiFactory::Shape(SpriteShape::Circle, kUnknown);
  engine::Image* icon =
      _ui.Image(ShopItem::kIconName, row, UiFactory::At({0, 0.5f}, {20, 0}, {110, 110}),
                item->_unknownSprite);
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  _ui.Label(ShopItem::kNameName, row, UiFactory::At({0, 0.5f}, {150, 22}, {440, 56}), "???", 42,
            TextAnchor::MiddleLeft);
  _ui.Label(ShopItem::kDescriptionName, row, UiFactory::At({0, 0.5f}, {150, -30}, {440, 44}), "",
            30, TextAnchor::MiddleLeft)
      ->color = kDescription;
  _ui.Label(ShopItem::kPriceName, row, UiFactory::At({1, 0.5f}, {-400, 0}, {220, 60}), "", 44,
            TextAnchor::MiddleRight)
      ->color = _palette.gold;
  _ui.Button(ShopItem::kBuyName, row, UiFactory::At({1, 0.5f}, {-210, 0}, {170, 96}),
             UiFactory::Shape(SpriteShape::RoundedRect, _palette.confirm), "BUY", 40);
  // Buy's offset is 186 units further left than this one: a button's 170 plus a gap of 16.
  _ui.Button(ShopItem::kVideoName, row, UiFactory::At({1, 0.5f}, {-24, 0}, {170, 96}),
             UiFactory::Shape(SpriteShape::RoundedRect, kVideo), "FREE", 40);
  // Covers the whole row; ShopItem::InitItem shows it on locked rows only.
  _ui.Image(ShopItem::kLockedBaseName, row, UiFactory::Fill(),
            UiFactory::Shape(SpriteShape::RoundedRect, kLocked));
  return row;
}
