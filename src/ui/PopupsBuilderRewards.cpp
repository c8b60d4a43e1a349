// The reward popups of PopupsBuilder: the mystery box with its spinning strip and the offline
// earnings.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/MysteryBoxPopup.h"
#include "ui/OfflineEarningPopup.h"
#include "ui/PopupsBuilder.h"
#include "ui/SpinningWheelAnim.h"

using engine::SpriteShape;

namespace {

// Side of a picture and of the window, and also the step between pictures, so exactly one picture
// fills the window at rest.
constexpr float kCell = 240;
// Pictures on the strip; the last repeats the first.
constexpr int kStripPictures = 7;

// A hidden title in the place of the frame's own, shown instead of it in another case.
engine::GameObject* SecondTitle(UiFactory& ui, engine::GameObject* panel, const std::string& name,
                                const std::string& text, engine::Color color) {
  // The same rectangle and font size as the title made by Frame, so swapping the two does not move
  // the text.
  engine::Text* title =
      ui.Label(name, panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-200, 90}}, text, 64);
  title->color = color;
  title->gameObject()->SetActive(false);
  return title->gameObject();
}

}  // namespace

// Centred 200 right of the middle, as VideoButton is 200 left: at 320 wide each, they leave a gap
// of 80 between them.
engine::Button* PopupsBuilder::ClaimButton(engine::GameObject* panel) {
  return _ui.Button(kClaimName, panel, UiFactory::At({0.5f, 0}, {200, 40}, {320, 110}),
                    UiFactory::Shape(SpriteShape::RoundedRect, _palette.confirm), "CLAIM", 52);
}

engine::Button* PopupsBuilder::VideoButton(engine::GameObject* panel, const std::string& caption) {
  return _ui.Button(kVideoName, panel, UiFactory::At({0.5f, 0}, {-200, 40}, {320, 110}),
                    UiFactory::Shape(SpriteShape::RoundedRect, _palette.gold), caption, 44);
}

void PopupsBuilder::BuildMysteryBoxPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "MysteryBoxPopup", "Mystery box!");
  auto* popup = panel->parent()->AddComponent<MysteryBoxPopup>();
  // Relies on the name Frame gives its title; the gift title lies over it, and ShowBox picks one
  // of the two by crate type.
  popup->_imgTitleMysterybox = panel->Find("Title");
  popup->_imgTitleGiftbox = SecondTitle(_ui, panel, "GiftTitle", "Free gift!", _palette.gold);
  engine::Image* item =
      _ui.Image("Item", panel, UiFactory::At({0.5f, 0.5f}, {0, 60}, {kCell, kCell}),
                UiFactory::Shape(SpriteShape::Circle, _palette.gold));
  item->preserveAspect = true;
  item->raycastTarget = false;
  popup->_itemImage = item;
  // Keeps the plain circle, since a reveal overwrites the image's sprite.
  popup->_unknown = item->sprite;
  BuildSpinStrip(panel, *popup);
  popup->_itemName =
      _ui.Label("ItemName", panel, UiFactory::At({0.5f, 0.5f}, {0, -110}, {900, 70}), "", 48);
  // Holds the upgrade button and its replacement, so the canvas group hides and locks them
  // together.
  engine::GameObject* offer = _ui.Rect("UpgradePanel", panel, UiFactory::Fill())->gameObject();
  popup->_cgUpgradePanel = offer->AddComponent<engine::CanvasGroup>();
  popup->_upgradeButton = VideoButton(offer, "+1 GRADE");
  // Takes the video button's exact place, because Reveal shows one or the other.
  engine::Text* max = _ui.Label("MaxGrade", offer, UiFactory::At({0.5f, 0}, {-200, 40}, {320, 110}),
                                "MAX GRADE", 44);
  max->color = _palette.gold;
  popup->_maxUpgrade = max->gameObject();
  // Placed on the panel and not in the offer, so hiding the offer leaves it visible. Closing is
  // also how the crate is claimed.
  popup->_buttonClose = ClaimButton(panel);
}

// A one-picture window onto a column of pictures. The window clips like a scroll view; the
// column's height runs over the whole column but the last picture, whose twin is the first.
void PopupsBuilder::BuildSpinStrip(engine::GameObject* panel, MysteryBoxPopup& popup) {
  engine::GameObject* window =
      _ui.Rect("Spin", panel, UiFactory::At({0.5f, 0.5f}, {0, 60}, {kCell, kCell}))->gameObject();
  // The path must match the name of the column created below.
  window->AddComponent<engine::ScrollRect>()->contentPath = "Strip";
  // Hidden until a spin shows it in place of the item picture.
  window->SetActive(false);
  // Seven pictures of 240 make a column 1680 high, hung from the window's top edge.
  engine::RectTransform* strip = _ui.Rect(
      "Strip", window, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kCell, kCell * kStripPictures}});
  for (int i = 0; i < kStripPictures; ++i) {
    // Each picture hangs 240 lower than the one before: picture 3 sits at -720.
    engine::Image* picture =
        _ui.Image("Picture" + std::to_string(i), strip->gameObject(),
                  {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kCell * i}, {kCell, kCell}},
                  UiFactory::Shape(SpriteShape::Circle, _palette.gold));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // Added from top to bottom, the order FillStrip counts on when it gives the last picture the
    // first one's grade.
    popup._spinPictures.emplace_back(picture);
  }
  auto* wheel = window->AddComponent<SpinningWheelAnim>();
  wheel->_rect = strip;
  // 240 times 6 is 1440, the offset at which the last picture fills the window. It looks the same
  // as offset 0, so the wrap does not show. At the default speed of 1500 a round takes 0.96
  // seconds.
  wheel->_max = kCell * (kStripPictures - 1);
  wheel->speed = _settings.spinSpeed;
  popup._spinObj = window;
}

// The two titles share one place: the popup shows the first for a new report and the second after
// a doubling.
void PopupsBuilder::BuildOfflineEarningPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "OfflineEarningPopup", "Welcome back!");
  auto* popup = panel->parent()->AddComponent<OfflineEarningPopup>();
  popup->_title = panel->Find("Title");
  popup->_titleSecond = SecondTitle(_ui, panel, "DoubledTitle", "Doubled!", _palette.gold);
  popup->_offlineEarnedCoinsText =
      _ui.Label("Earned", panel, UiFactory::At({0.5f, 0.5f}, {0, 60}, {900, 120}), "", 60);
  // Sits above the video button with the same centre and width: the button's top is at 150 and
  // this text starts at 160. It shows what the next video would make of the amount.
  popup->_doubleOfflineEarnedCoinsText =
      _ui.Label("Doubled", panel, UiFactory::At({0.5f, 0}, {-200, 160}, {320, 60}), "", 44);
  popup->_doubleOfflineEarnedCoinsText->color = _palette.gold;
  popup->_doubleButton = VideoButton(panel, "x2 VIDEO");
  // Both this and the close button lead to the popup's Close, so either one settles the report.
  popup->_claimButton = ClaimButton(panel);
  popup->_closeButton = CloseButton(panel);
}
