/*
 * Creates the shop's rows once and reuses them for whichever world is shown. SetData builds the
 * rows if there are none, then ReinitItems fills those the world needs, hides the rest and sizes
 * the scrolled content to match. Opening also depends on the tutorial: too early a step closes the
 * popup, and the steps that teach buying start a routine that holds the list at the top.
 */
#include "ui/ShopPopup.h"

#include <algorithm>

#include "core/AdsShow.h"
#include "core/ItemsController.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/worlds/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/ShopItem.h"

namespace {

// A rectangle's y is its lower edge, with y growing upwards.
float Top(const engine::Rect& r) {
  return r.y + r.height;
}

bool IsTeachingTheShop(int step) {
  return step == TutorialStep::ShopOpened || step == TutorialStep::CrateBought;
}

}  // namespace

void ShopPopup::Awake() {
  WireToClose(_closeButton.get());
}

// Takes the largest item table of the worlds, so that the same rows suffice for each of them.
int ShopPopup::RowsWanted() {
  int grades = 0;
  for (const World* w : World::worlds())
    if (const ItemsController* items = w->itemsController())
      grades = std::max(grades, items->GradesCount());
  return grades;
}

void ShopPopup::Init() {
  const int count = RowsWanted();
  _items.clear();
  // Grade 0 gets no row, so a table of one grade gives nothing to build. The list then stays empty
  // and the next SetData tries again.
  if (count < 2 || !_shopItemTemplate || !_shopItemsContainer) return;
  for (int grade = 1; grade < count; ++grade) {
    engine::GameObject* row =
        engine::Instantiate(*_shopItemTemplate, _shopItemsContainer->gameObject());
    row->name = "ShopItem_" + std::to_string(grade);
    row->SetActive(true);
    // Rows run downwards from the top: grade 1 at 0, grade 3 at -300 with a pitch of 150.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {0, -rowPitch * static_cast<float>(grade - 1)};
    _items.emplace_back(row->GetComponent<ShopItem>());
  }
}

void ShopPopup::SetData(const std::string& world) {
  if (_items.empty()) Init();
  ReinitItems(world);
}

void ShopPopup::ReinitItems(const std::string& world) {
  const ItemsController* items = ItemsController::GetInstance(world);
  const int grades = items ? items->GradesCount() : 0;
  _shownRows = 0;
  for (size_t i = 0; i < _items.size(); ++i) {
    ShopItem* row = _items[i].get();
    if (!row) continue;
    // Rows were added in order of grade, so index 0 is grade 1. A world with 12 grades shows rows
    // 1 to 11, and the content becomes 1650 units tall.
    const int grade = static_cast<int>(i) + 1;
    const bool isShown = grade < grades;
    row->gameObject()->SetActive(isShown);
    if (!isShown) continue;
    row->InitItem(grade, world);
    ++_shownRows;
  }
  if (_shopItemsContainer) _shopItemsContainer->sizeDelta.y = rowPitch * _shownRows;
}

ShopItem* ShopPopup::FindRow(int grade) const {
  // A hidden row keeps the grade of its last filling, so only active rows count.
  for (const auto& row : _items)
    if (row && row->gameObject()->activeSelf() && row->itemGrade() == grade) return row.get();
  return nullptr;
}

void ShopPopup::ScrollTo(const ShopItem& row) {
  const auto* rect = row.gameObject()->GetComponent<engine::RectTransform>();
  const auto* viewport =
      _scroll ? _scroll->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !viewport) return;
  const engine::Rect r = rect->screenRect(), view = viewport->screenRect();
  // A row reaching 40 units above the view scrolls by -40, one 50 units below it by 50. The top is
  // tested first, and a row fully in view moves nothing.
  if (Top(r) > Top(view))
    _scroll->ScrollBy(Top(view) - Top(r));
  else if (r.y < view.y)
    _scroll->ScrollBy(view.y - r.y);
}

void ShopPopup::OnEnable() {
  const int step = TutorialController::Step();
  // Returning here also skips the tutorial routine and the ads check.
  if (step < TutorialStep::ShopOpened) {
    Close();
    return;
  }
  if (IsTeachingTheShop(step)) StartCoroutine(Tutor());
  AdsShow::Current().CheckOnShop();
}

void ShopPopup::OnDisable() {
  isTutor = false;
}

engine::Routine ShopPopup::Tutor() {
  isTutor = true;
  // Ends when the step reaches ShopClosed or when OnDisable clears isTutor.
  while (isTutor && TutorialController::Step() < TutorialStep::ShopClosed) {
    if (_scroll) _scroll->SetVerticalNormalizedPosition(1);
    co_yield engine::WaitForSeconds{kTutorPeriod};
  }
  co_yield engine::WaitForSeconds{kTutorPeriod};
  Close();
}
