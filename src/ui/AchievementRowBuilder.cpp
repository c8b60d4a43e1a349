/*
 * Builds one achievements row as a tree of UI parts and hands back its AchievementItem. The call
 * operator makes the row hidden, adds the item, then runs the four part methods, which each store
 * the widgets they make in the item's public fields. No achievement data is read here: texts start
 * empty, and AchievementsPopup::OnEnable fills the row before it activates it.
 */
#include "ui/AchievementRowBuilder.h"

#include "features/achievements/AchievementType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/AchievementItem.h"
#include "ui/PopupsBuilder.h"

using engine::SpriteShape;
using engine::TextAnchor;

namespace {

// Bronze, silver, gold, and the medal of every level claimed.
constexpr engine::Color kMedals[] = {{0.45f, 0.47f, 0.55f, 1},
                                     {0.8f, 0.5f, 0.25f, 1},
                                     {0.78f, 0.8f, 0.85f, 1},
                                     {0.98f, 0.8f, 0.25f, 1}};

// Where a part sits in its row: its left edge `x` units from the row's left, centred at `y`.
UiFactory::Layout Left(float x, float y, engine::Vec2 size) {
  return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, y}, size};
}

}  // namespace

// Rows hang from the parent's top edge and stretch across its width. Row `index` starts index *
// kPitch units down and is kPitch - 8 high: row 2 sits at -224 with a height of 104, which leaves
// a gap of 8 before row 3.
AchievementItem* AchievementRowBuilder::operator()(engine::GameObject& parent, int index) {
  engine::Image* background =
      _ui.Image("Row", &parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -index * kPitch}, {0, kPitch - 8}},
                UiFactory::Shape(SpriteShape::RoundedRect, _look.row));
  engine::GameObject* row = background->gameObject();
  row->SetActive(false);
  auto* item = row->AddComponent<AchievementItem>();
  // The medals must be in the item before its image is made, because that image starts with the
  // first of them.
  for (const engine::Color& color : kMedals)
    item->_medals.push_back(UiFactory::Shape(SpriteShape::Circle, color));
  item->_medalImage = _ui.Image("Medal", row, Left(20, 0, {76, 76}), item->_medals.front());
  item->_medalImage->raycastTarget = false;
  Texts(row, *item);
  Stars(row, *item);
  Progress(row, *item);
  ClaimButton(row, *item);
  return item;
}

void AchievementRowBuilder::Texts(engine::GameObject* row, AchievementItem& item) {
  item._achNameText =
      _ui.Label("Name", row, Left(120, 20, {560, 46}), "", 36, TextAnchor::MiddleLeft);
  item._achNameText->color = _look.name;
  item._achDescriptionText =
      _ui.Label("Description", row, Left(120, -24, {560, 40}), "", 28, TextAnchor::MiddleLeft);
}

void AchievementRowBuilder::Stars(engine::GameObject* row, AchievementItem& item) {
  for (int i = 0; i < kStars; ++i) {
    // Stars stand 40 units apart and are 30 wide, so the last of the five covers 860 to 890 and
    // ends before the progress bar at 920. Raising kStars needs room there.
    engine::Image* star =
        _ui.Image("Star" + std::to_string(i), row, Left(700 + i * 40, 0, {30, 30}),
                  UiFactory::Shape(SpriteShape::Circle, _look.star));
    star->raycastTarget = false;
    item._stars.push_back(star);
  }
}

void AchievementRowBuilder::Progress(engine::GameObject* row, AchievementItem& item) {
  auto* slider = _ui.Rect("Progress", row, Left(920, 0, {280, 40}))
                     ->gameObject()
                     ->AddComponent<engine::Slider>();
  // The slider only displays progress, so the player can't drag it.
  slider->interactable = false;
  _ui.Image("Background", slider->gameObject(), UiFactory::Fill(),
            UiFactory::Shape(SpriteShape::RoundedRect, _look.track))
      ->raycastTarget = false;
  // The child takes its name from the slider's own fillPath, so the two can't drift apart. It is
  // anchored to the left edge with no width of its own.
  _ui.Image(slider->fillPath, slider->gameObject(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
            UiFactory::Shape(SpriteShape::RoundedRect, _look.fill))
      ->raycastTarget = false;
  item._achProgressSlider = slider;
  item._achProgresText = _ui.Label("ProgressText", slider->gameObject(), UiFactory::Fill(), "", 26);
}

void AchievementRowBuilder::ClaimButton(engine::GameObject* row, AchievementItem& item) {
  // The button and the MAX mark share this place, so only one of them should be visible at a time;
  // the mark starts hidden.
  const UiFactory::Layout place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {220, 88}};
  item._claimButton = _ui.Button(PopupsBuilder::kClaimName, row, place,
                                 UiFactory::Shape(SpriteShape::RoundedRect, _look.claim), "", 0);
  engine::GameObject* button = item._claimButton->gameObject();
  // The button's own label is left empty, and two labels split its face instead: the caption takes
  // the upper half and the reward the lower.
  item._achClaimButtonText =
      _ui.Label("Caption", button, {{0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}, "", 28);
  item._achRewardText =
      _ui.Label("Reward", button, {{0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0}}, "", 34);
  engine::GameObject* max = _ui.Label("MaxClaimed", row, place, "MAX", 44)->gameObject();
  max->SetActive(false);
  item._panelMaxClaimed = max;
}
