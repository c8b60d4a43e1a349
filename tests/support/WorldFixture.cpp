/*
 * Assembles a playable world in code, with the real controllers on a headless engine. The
 * constructor wires the static relays, builds the templates and hangs the controllers under an
 * inactive root, which StartWorld later activates. Places exist only from then on, so the helpers
 * that put items or crates down, or move the mouse to a place, need StartWorld first. The mouse
 * helpers work through the camera that UseMouse creates. The current store, the pools and the
 * input state are static, so the destructor has to clear them for the next test.
 */
#include "support/WorldFixture.h"

#include "core/GameFieldAligner.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "core/PointerEventSystem.h"
#include "core/SpriteSortingOrderSetter.h"
#include "core/Tags.h"
#include "features/achievements/AchievementsController.h"
#include "features/achievements/AchievementsFeed.h"
#include "features/audio/MergeSounds.h"
#include "features/boosters/BoostersController.h"
#include "features/shop/ShopController.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialDropRules.h"
#include "game/wiring/PopupRelay.h"
#include "game/wiring/ServicesRelay.h"
#include "kit/BehaviourEvents.h"
#include "kit/PoolManager.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace testing_support {
namespace {

constexpr BoxView::BoxType kBoxTypes[] = {
    BoxView::BoxType::Box,     BoxView::BoxType::BoxGift,          BoxView::BoxType::BoxMystery,
    BoxView::BoxType::BoxShop, BoxView::BoxType::BoxRewardedVideo, BoxView::BoxType::BetterBox};

// Items pass 10 and crates 20, so a crate starts with the higher sorting order.
void AddPicture(engine::GameObject& object, int order) {
  object.AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
  object.AddComponent<SpriteSortingOrderSetter>();
}

}  // namespace

WorldFixture::WorldFixture() : store(engine::PrefsStore::OpenInMemory()) {
  // Made current before the wiring and the tutorial step, so anything those keep in preferences
  // goes to memory.
  engine::PrefsStore::SetCurrent(store.get());
  TutorialDropRules::Install();
  ServicesRelay::Wire();
  AchievementsFeed::Wire();
  PopupRelay::Wire();
  SetTutorialStep(15);
  BehaviourEvents::instance();
  BuildTemplates();
  world = engine.CreateGameObject("World1");
  // Inactive before anything hangs from it, so the grades, spacing and templates set below are
  // complete by the time the world starts.
  world->SetActive(false);
  gameplay = engine.CreateGameObject("Gameplay", world)->AddComponent<GameplayController>();
  items = engine.CreateGameObject("Items", world)->AddComponent<ItemsController>();
  // Gives Gem0 to Gem9 with sprites gem0 to gem9. The crate templates get the same number of
  // grades, so a grade from 0 to 9 is valid for both.
  for (int g = 0; g < kGrades; ++g)
    items->grades.push_back(
        {.name = "Gem" + std::to_string(g), .sprite = {.name = "gem" + std::to_string(g)}});
  engine.CreateGameObject("Shop", world)->AddComponent<ShopController>();
  boosters = engine.CreateGameObject("Boosters", world)->AddComponent<BoostersController>();
  engine.CreateGameObject("Achievements", world)->AddComponent<AchievementsController>();
  engine::GameObject* fieldObject = engine.CreateGameObject("Field", world);
  fieldObject->AddComponent<GameFieldAligner>()->spacing = {2, 2};
  field = fieldObject->AddComponent<GameFieldController>();
  fieldObject->AddComponent<MergeSounds>();
  // The field takes components of the templates, so BuildTemplates must already have run.
  field->_placeTemplate = placeTemplate->GetComponent<Place>();
  field->_itemTemplate = itemTemplate->GetComponent<Item>();
  for (BoxView::BoxType type : kBoxTypes)
    field->_boxTemplates.emplace_back(MakeBoxTemplate(type)->GetComponent<BoxView>());
}

WorldFixture::~WorldFixture() {
  // camera is set only by UseMouse, so tests without a mouse leave the input alone.
  if (camera) engine::Input::Reset();
  // The destructor body runs before the store and the base class's engine are destroyed, so the
  // pools let go of their objects while both still exist.
  PoolManager::DisposeAll();
  // Cleared before the unique_ptr frees the store, or the static pointer would dangle. The engine
  // outlasts the store, so its remaining objects are destroyed with no current store.
  engine::PrefsStore::SetCurrent(nullptr);
}

void WorldFixture::BuildTemplates() {
  placeTemplate = engine.CreateTemplate("Place");
  placeTemplate->tag = std::string(Tags::Place);
  placeTemplate->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  placeTemplate->AddComponent<Place>();
  engine.CreateGameObject(Place::kHighlightName, placeTemplate)->SetActive(false);

  itemTemplate = engine.CreateTemplate("Item");
  itemTemplate->tag = std::string(Tags::Item);
  // Smaller than the place's 2 by 2, which leaves a rim of 0.25 on each side of a centred item.
  itemTemplate->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
  auto* item = itemTemplate->AddComponent<Item>();
  item->_isDraggable = true;
  item->_isClickable = true;
  AddPicture(*engine.CreateGameObject(Item::kSpriteName, itemTemplate), 10);
  item->_particlesMergedTemplate = engine.CreateTemplate("MergeParticles");
}

engine::GameObject* WorldFixture::MakeBoxTemplate(BoxView::BoxType type) {
  engine::GameObject* box = engine.CreateTemplate("Box" + BoxView::TypeName(type));
  box->tag = std::string(Tags::Box);
  auto* view = box->AddComponent<BoxView>();
  view->_boxType = type;
  view->_isClickable = true;
  for (int g = 0; g < kGrades; ++g) view->_grades.push_back({"crate" + std::to_string(g)});
  view->_particlesUnpackTemplate = engine.CreateTemplate("UnpackParticles");
  AddPicture(*box, 20);
  box->AddComponent<engine::Animator>();
  return box;
}

void WorldFixture::UseMouse() {
  // Drops whatever an earlier test left pressed or pointed at before this engine begins to read
  // the input.
  engine::Input::Reset();
  engine.SetInputPhase(&engine::Input::BeginFrame);
  engine::GameObject* cameraObject = engine.CreateGameObject("Main Camera");
  cameraObject->tag = engine::Camera::kMainCameraTag;
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  camera = cameraObject->AddComponent<engine::Camera>();
  PointerEventSystem::instance();
}

void WorldFixture::MouseTo(int index) {
  // The mouse is set in screen coordinates, so the place's world position has to go through the
  // camera; without UseMouse that pointer is null.
  engine::Input::SetMousePosition(
      camera->WorldToScreenPoint(PlaceAt(index)->transform().position()));
  Frame();
}

// A full click takes three frames: MouseTo(i), MouseButton(true), MouseButton(false).
void WorldFixture::MouseButton(bool down) {
  engine::Input::SetMouseButton(0, down);
  Frame();
}

void WorldFixture::StartWorld() {
  world->SetActive(true);
  Frame();
}

void WorldFixture::SetTutorialStep(int step) {
  TutorialController::SetStep(step);
}

Place* WorldFixture::PlaceAt(int index) const {
  return field->Places.at(index).get();
}

Item* WorldFixture::PutItem(int index, int grade) {
  return field->SpawnItemAtPlace(PlaceAt(index)->transform(), grade);
}

BoxView* WorldFixture::PutBox(int index, BoxView::BoxType type, int grade) {
  BoxView* box = field->SpawnBox(type, grade, PlaceAt(index));
  // The extra 0.1 s is six more frames at the default step, so the drop is surely over. With no
  // crate spawned, no frame runs and the caller gets null.
  Advance(box ? box->dropTime + 0.1f : 0);
  return box;
}

// An occupied place uses up no grade: with places 0 and 2 taken, {1, 4} puts grade 1 on place 1
// and grade 4 on place 3. Surplus grades are dropped, and too few leave the later places empty.
void WorldFixture::FillWith(std::initializer_list<int> grades) {
  auto next = grades.begin();
  for (int i = 0; i < static_cast<int>(field->Places.size()) && next != grades.end(); ++i)
    if (PlaceAt(i)->IsEmpty()) PutItem(i, *next++);
}

}  // namespace testing_support
