/*
 * Assembles the popups under one canvas and returns the controller added to it. Frame makes a
 * full-screen dimmed object with a panel inside and returns the panel; the popup component goes on
 * the panel's parent, while texts and buttons go on the panel. The builders then store those
 * widgets in the popup's fields, which its own code reads later, so a field left unset here means
 * a missing button or text there.
 */
#include "ui/PopupsBuilder.h"

#include "core/PopupController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/FreeGiftPopup.h"
#include "ui/LevelUpPopup.h"
#include "ui/NewItemUnlockedPopup.h"
#include "ui/NotEnoughPopup.h"

using engine::SpriteShape;

// Works for a type that has both _closeButton and _okButton. The definition can stay in this
// source file because Build, its user, is here too.
template <class Popup>
void PopupsBuilder::BuildMessagePopup(engine::GameObject* canvas, const std::string& title,
                                      const std::string& message) {
  engine::GameObject* panel = Frame(canvas, engine::TypeName<Popup>(), title);
  auto* popup = panel->parent()->AddComponent<Popup>();
  Message(panel, message);
  popup->_closeButton = CloseButton(panel);
  popup->_okButton = OkButton(panel);
}

PopupController* PopupsBuilder::Build() {
  engine::GameObject* canvas = _ui.Canvas("Popups", _settings.sortingOrder);
  // Kept inactive until the controller is added, so no popup becomes active half-built, before its
  // fields are set.
  canvas->SetActive(false);
  BuildNewItemPopup(canvas);
  BuildSettingsPopup(canvas);
  BuildMessagePopup<NotEnoughPopup>(
      canvas, "Not enough space",
      "There is no free place on the field.\nMerge items to make room.");
  BuildMessagePopup<LevelUpPopup>(canvas, "Level up!",
                                  "Your field has grown:\na new place is ready.");
  BuildMessagePopup<FreeGiftPopup>(canvas, "Free gift!",
                                   "A gift crate has dropped on your field.\nOpen it!");
  BuildShopPopup(canvas);
  BuildMysteryBoxPopup(canvas);
  BuildOfflineEarningPopup(canvas);
  BuildBoosterPopup(canvas);
  BuildFasterCratesPopup(canvas);
  BuildAchievementsPopup(canvas);
  // Added after the popups, so they are all in place when the canvas is activated.
  auto* controller = canvas->AddComponent<PopupController>();
  canvas->SetActive(true);
  return controller;
}

engine::GameObject* PopupsBuilder::Frame(engine::GameObject* canvas, const std::string& name,
                                         const std::string& title) {
  engine::GameObject* popup =
      _ui.Image(name, canvas, UiFactory::Fill(), UiFactory::Shape(SpriteShape::Rect, _settings.dim))
          ->gameObject();
  // Each popup starts hidden on its own, so activating the canvas does not show it.
  popup->SetActive(false);
  engine::GameObject* panel =
      _ui.Image("Panel", popup, UiFactory::At({0.5f, 0.5f}, {0, 0}, {1000, 640}),
                UiFactory::Shape(SpriteShape::RoundedRect, _settings.panel))
          ->gameObject();
  // Stretched across the panel's top edge: a width of -200 relative to a 1000-unit panel leaves
  // 800, and it follows if a builder widens the panel. The name matters, as other builders find
  // this label by "Title".
  _ui.Label("Title", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-200, 90}}, title, 64)->color =
      _palette.gold;
  return panel;
}

void PopupsBuilder::Message(engine::GameObject* panel, const std::string& text) {
  _ui.Label("Message", panel, UiFactory::At({0.5f, 0.5f}, {0, 20}, {880, 200}), text, 44);
}

engine::Button* PopupsBuilder::CloseButton(engine::GameObject* panel) {
  // Anchored to the top right corner, so it stays there when a builder resizes the panel.
  return _ui.Button(kCloseName, panel, UiFactory::At({1, 1}, {-24, -24}, {90, 90}),
                    UiFactory::Shape(SpriteShape::Circle, _settings.close), "X", 48);
}

engine::Button* PopupsBuilder::OkButton(engine::GameObject* panel) {
  return _ui.Button(kOkName, panel, UiFactory::At({0.5f, 0}, {0, 40}, {320, 110}),
                    UiFactory::Shape(SpriteShape::RoundedRect, _palette.confirm), "OK", 52);
}

void PopupsBuilder::BuildNewItemPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "NewItemUnlockedPopup", "New item unlocked!");
  auto* popup = panel->parent()->AddComponent<NewItemUnlockedPopup>();
  engine::Image* item = _ui.Image("Item", panel, UiFactory::At({0.5f, 0.5f}, {0, 10}, {240, 240}),
                                  UiFactory::Shape(SpriteShape::Circle, {}));
  item->preserveAspect = true;
  // The picture is decoration and must not take taps.
  item->raycastTarget = false;
  popup->_itemImage = item;
  // Empty until SetData writes the item's name.
  popup->_itemNameText =
      _ui.Label("ItemName", panel, UiFactory::At({0.5f, 0}, {0, 70}, {900, 80}), "", 52);
  popup->_closeButton = CloseButton(panel);
}
