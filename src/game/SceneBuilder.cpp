#include "game/SceneBuilder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/BoxView.h"
#include "core/CameraController.h"
#include "core/GameFieldAligner.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/InputController.h"
#include "core/Item.h"
#include "core/ItemCpsFall.h"
#include "core/ItemsController.h"
#include "core/ModifierTopItemDoublingCps.h"
#include "core/MovingParticleEffect.h"
#include "core/Place.h"
#include "core/PlaceModifierEffect.h"
#include "core/PointerEventSystem.h"
#include "core/ShopController.h"
#include "core/SpriteSortingOrderSetter.h"
#include "core/Tags.h"
#include "core/TextFloatingEffect.h"
#include "core/World.h"
#include "game/ReframeOnResize.h"
#include "game/SceneJson.h"
#include "game/TutorialTipJson.h"
#include "game/ViewportMarker.h"
#include "kit/BehaviourEvents.h"
#include "platform/camera/Camera.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/DisableByTimer.h"
#include "ui/HudBuilder.h"
#include "ui/MainUiBuilder.h"
#include "ui/PopupsBuilder.h"
#include "ui/TutorialBuilder.h"
#include "ui/UIMainController.h"

using scene_json::ValueOr;

namespace {

constexpr BoxView::BoxType kCrateTypes[] = {
    BoxView::BoxType::Box,     BoxView::BoxType::BoxGift,          BoxView::BoxType::BoxMystery,
    BoxView::BoxType::BoxShop, BoxView::BoxType::BoxRewardedVideo, BoxView::BoxType::BetterBox};

engine::SpriteRenderer* AddPicture(engine::GameObject& object, engine::Sprite sprite, float size,
                                   int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->size = {size, size};
  renderer->sortingOrder = order;
  object.AddComponent<SpriteSortingOrderSetter>();
  return renderer;
}

// A hidden tile the size of the place, drawn over it, that one of the place's components shows.
void AddPlaceOverlay(engine::Engine& e, engine::GameObject* place, const std::string& name,
                     const std::string& picture, engine::Color color, float size) {
  engine::GameObject* overlay = e.CreateGameObject(name, place);
  auto* renderer = overlay->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = {picture, engine::SpriteShape::RoundedRect, color};
  renderer->size = {size, size};
  renderer->sortingOrder = 1;
  overlay->SetActive(false);
}

}  // namespace

bool SceneBuilder::Build(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the scene description " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (BuildFromText(text.str(), error)) return true;
  *error = path + ": " + *error;
  return false;
}

bool SceneBuilder::BuildFromText(const std::string& text, std::string* error) {
  try {
    BuildScene(Json::parse(text, nullptr, true, true));
    return true;
  } catch (const std::exception& e) {
    *error = std::string("scene description unusable: ") + e.what();
    return false;
  }
}

void SceneBuilder::BuildScene(const Json& scene) {
  _engine.CreateGameObject("BehaviourEvents")->AddComponent<BehaviourEvents>();
  InputController::instance();
  PointerEventSystem::instance();
  _placeTemplate = PlaceTemplate(scene.at("place"));
  _coinsTextTemplate = CoinsTextTemplate(scene.at("item").at("coinsText"));
  _doublingEffectTemplate = DoublingEffectTemplate(scene.at("doubling"));
  for (const Json& world : scene.at("worlds"))
    _mostGrades = std::max(_mostGrades, static_cast<int>(world.at("items").at("grades").size()));
  const Json& crates = scene.at("crates");
  for (BoxView::BoxType type : kCrateTypes) {
    std::string name = BoxView::TypeName(type);
    _crateTemplates.push_back(CrateTemplate(name, crates.at("types").at(name), crates));
  }
  for (const Json& world : scene.at("worlds")) BuildWorld(world, scene);
  if (_worldNames.empty()) throw std::invalid_argument("the scene has no world");
  const UIMainController* mainUi = BuildMainUi(scene.at("worlds"));
  PopupsBuilder(_engine).Build();
  TutorialBuilder(_engine).Build(scene_json::TutorialTipsOf(scene.at("tutorial").at("tips")));
  BuildCamera(scene.at("camera"), *mainUi);
}

UIMainController* SceneBuilder::BuildMainUi(const Json& worlds) {
  std::vector<WorldButtonObj> buttons;
  for (const Json& world : worlds) {
    if (!world.contains("unlock")) continue;
    const Json& unlock = world.at("unlock");
    buttons.push_back(
        {world.at("name"), nullptr, unlock.at("availableFromLevel"), unlock.at("dependentWorld")});
  }
  return MainUiBuilder(_engine).Build(std::move(buttons), _worldNames);
}

engine::GameObject* SceneBuilder::Marker(engine::GameObject* parent, const std::string& name,
                                         float x, float y) {
  engine::GameObject* marker = _engine.CreateGameObject(name, parent);
  marker->AddComponent<ViewportMarker>()->viewport = {x, y};
  return marker;
}

void SceneBuilder::BuildCamera(const Json& camera, const UIMainController& mainUi) {
  engine::GameObject* object = _engine.CreateGameObject("Main Camera");
  object->SetActive(false);
  object->tag = engine::Camera::kMainCameraTag;
  object->transform().SetLocalPosition({0, 0, -10});
  auto* cam = object->AddComponent<engine::Camera>();
  cam->orthographicSize = ValueOr<float>(camera, "orthographicSize", 6);
  if (camera.contains("background"))
    cam->backgroundColor = scene_json::ColorOf(camera["background"]);

  const Json& area = camera.at("fieldArea");
  engine::GameObject* markers = _engine.CreateGameObject("FieldArea");
  float mid = (area.at("top").get<float>() + area.at("bottom").get<float>()) / 2;
  auto* controller = object->AddComponent<CameraController>();
  controller->_posTop = Marker(markers, "PosTop", 0.5f, area.at("top"));
  controller->_posBottom = Marker(markers, "PosBottom", 0.5f, area.at("bottom"));
  controller->_posLeft = Marker(markers, "PosLeft", area.at("left"), mid);
  controller->_posRightNone = Marker(markers, "PosRightNone", area.at("rightNone"), mid);
  // The world buttons stand at the right edge: while they show, the field keeps clear of them.
  if (!mainUi._buttons.empty()) {
    controller->_rightOffset = mainUi._buttons.back();
    controller->_posRight =
        Marker(controller->_rightOffset._button.get(), "PosRight", area.at("right"), mid);
  }
  object->AddComponent<ReframeOnResize>();
  object->SetActive(true);
}

void SceneBuilder::BuildWorld(const Json& world, const Json& scene) {
  std::string name = world.at("name");
  // Components read their scene values when the world first wakes, as after a scene load.
  engine::GameObject* root = _engine.CreateGameObject(name);
  root->SetActive(false);
  _worldNames.push_back(name);

  auto* gameplay = _engine.CreateGameObject("Gameplay", root)->AddComponent<GameplayController>();
  const Json& play = world.at("gameplay");
  gameplay->timePerClick = ValueOr<float>(play, "timePerClick", 1);
  gameplay->timeForBox = ValueOr<float>(play, "timeForBox", 10);
  gameplay->MaxLevel = ValueOr<int>(play, "maxLevel", 35);
  const Json& leveling = world.at("leveling");
  gameplay->_leveling._levelingRequirements = leveling.at("requirements").get<std::vector<int>>();
  gameplay->_leveling._levelingIncreasingBase = leveling.at("increasingBase");
  gameplay->_leveling._levelingIncreasingAdd = leveling.at("increasingAdd");
  gameplay->_leveling._levelingIncreasingGrow = leveling.at("increasingGrow");

  BuildItems(*root, world.at("items"));
  auto* shop = _engine.CreateGameObject("Shop", root)->AddComponent<ShopController>();
  shop->_itemAvailableToBuyOffset = ValueOr<int>(world.at("shop"), "itemAvailableToBuyOffset", 4);
  BuildField(*root, world.at("field"), scene);
  HudBuilder(_engine).Build(*root);

  auto* w = root->AddComponent<World>();
  w->isLocked = ValueOr<bool>(world, "locked", false);
  w->musicName = ValueOr<std::string>(world, "music", "");
  w->isActiveByDefault = ValueOr<bool>(world, "activeByDefault", false);
  root->SetActive(true);
}

void SceneBuilder::BuildItems(engine::GameObject& root, const Json& items) {
  auto* controller = _engine.CreateGameObject("Items", &root)->AddComponent<ItemsController>();
  controller->pricesGrowMultiplier = ValueOr<float>(items, "pricesGrowMultiplier", 2.75f);
  controller->cpsBase = ValueOr<int>(items, "cpsBase", 2);
  controller->cpsMultiplier = ValueOr<float>(items, "cpsMultiplier", 2);
  controller->cpsAddBase = ValueOr<float>(items, "cpsAddBase", 1);
  controller->cpsAddAddition = ValueOr<float>(items, "cpsAddAddition", 1);
  const Json& grades = items.at("grades");
  float hue = ValueOr<float>(items, "hueStart", 0);
  for (size_t g = 0; g < grades.size(); ++g) {
    const Json& grade = grades[g];
    ItemGradeData data;
    data.name = grade.at("name");
    data.nameSubset = ValueOr<std::string>(grade, "nameSubset", "");
    engine::Color color = grade.contains("color")
                              ? scene_json::ColorOf(grade["color"])
                              : scene_json::Hue(hue + 0.61803f * static_cast<float>(g / 3),
                                                0.35f + 0.2f * static_cast<float>(g % 3));
    data.sprite = {data.name + "_" + std::to_string(g), scene_json::ShapeOf(grade.at("shape")),
                   color};
    data.isOverridePrice = ValueOr<bool>(grade, "isOverridePrice", false);
    data.cost =
        ValueOr<double>(grade, "cost", g == 0 ? ValueOr<double>(items, "firstCost", 100) : 0);
    controller->grades.push_back(std::move(data));
  }
  if (controller->grades.size() < 2)
    throw std::invalid_argument("a world needs at least two grades");
}

void SceneBuilder::BuildField(engine::GameObject& root, const Json& field, const Json& scene) {
  engine::GameObject* object = _engine.CreateGameObject("GameField", &root);
  auto* aligner = object->AddComponent<GameFieldAligner>();
  aligner->spacing = scene_json::Vec2Of(field.at("spacing"));
  auto* controller = object->AddComponent<GameFieldController>();
  controller->defaultPlacesCount = ValueOr<int>(field, "defaultPlacesCount", 6);
  controller->boxMysteryDropChance = ValueOr<float>(field, "boxMysteryDropChance", 0.1f);
  if (field.contains("mysteryCurve"))
    controller->boxMysteryChanceCurve = scene_json::CurveOf(field["mysteryCurve"]);
  controller->_placeTemplate = _placeTemplate->GetComponent<Place>();
  const std::string itemKind = ValueOr<std::string>(field, "itemKind", "Item");
  controller->_itemTemplate = ItemTemplateOf(itemKind, scene.at("item"))->GetComponent<Item>();
  for (engine::GameObject* crate : _crateTemplates)
    controller->_boxTemplates.emplace_back(crate->GetComponent<BoxView>());
  for (const Json& sound : scene.at("mergeSounds")) {
    std::string clip = sound;
    controller->_soundsMerge.push_back({clip, {clip, 0.4f}});
  }
  const Json& doubling = scene.at("doubling");
  auto* modifier = object->AddComponent<ModifierTopItemDoublingCps>();
  modifier->effectMultiplier = ValueOr<float>(doubling, "multiplier", 2);
  modifier->_effectDelay = ValueOr<float>(doubling, "effectDelay", 1);
  modifier->_effectTemplate = _doublingEffectTemplate;
}

engine::GameObject* SceneBuilder::PlaceTemplate(const Json& place) {
  float size = ValueOr<float>(place, "size", 1.8f);
  engine::GameObject* t = _engine.CreateTemplate("Place");
  t->tag = std::string(Tags::Place);
  t->AddComponent<engine::BoxCollider2D>()->size = {size, size};
  auto* tile = t->AddComponent<engine::SpriteRenderer>();
  tile->sprite = {"place", engine::SpriteShape::RoundedRect,
                  scene_json::ColorOf(place.at("color"))};
  tile->size = {size * 0.94f, size * 0.94f};
  t->AddComponent<Place>();
  t->AddComponent<PlaceModifierEffect>();
  // The boosted tint comes first, so that the highlight is drawn over it.
  AddPlaceOverlay(_engine, t, PlaceModifierEffect::kEffectName, "boosted",
                  scene_json::ColorOf(place.at("boostedColor")), size);
  AddPlaceOverlay(_engine, t, Place::kHighlightName, "highlight",
                  scene_json::ColorOf(place.at("highlightColor")), size);
  return t;
}

engine::GameObject* SceneBuilder::EffectTemplate(const std::string& name, float seconds) {
  engine::GameObject* t = _engine.CreateTemplate(name);
  t->AddComponent<engine::ParticleSystem>()->duration = seconds;
  t->AddComponent<DisableByTimer>()->time = seconds;
  return t;
}

engine::GameObject* SceneBuilder::CoinsTextTemplate(const Json& text) {
  engine::GameObject* t = _engine.CreateTemplate("CoinsText");
  auto* label = t->AddComponent<engine::SpriteRenderer>();
  label->sprite.shape = engine::SpriteShape::None;
  label->labelColor = scene_json::ColorOf(text.at("color"));
  label->labelHeight = ValueOr<float>(text, "height", 0.4f);
  label->sortingOrder = 200;
  auto* effect = t->AddComponent<TextFloatingEffect>();
  effect->speed = ValueOr<float>(text, "speed", 1);
  effect->time = ValueOr<float>(text, "time", 0.5f);
  effect->slowDownAt = ValueOr<float>(text, "slowDownAt", 0.5f);
  effect->fadeAt = ValueOr<float>(text, "fadeAt", 0.7f);
  return t;
}

engine::GameObject* SceneBuilder::DoublingEffectTemplate(const Json& doubling) {
  engine::GameObject* t = _engine.CreateTemplate("DoublingParticles");
  t->AddComponent<engine::ParticleSystem>()->loop = true;
  auto* spark = t->AddComponent<engine::SpriteRenderer>();
  spark->sprite = {"spark", engine::SpriteShape::Circle,
                   scene_json::ColorOf(doubling.at("sparkColor"))};
  spark->size = {0.3f, 0.3f};
  spark->sortingOrder = 150;
  auto* moving = t->AddComponent<MovingParticleEffect>();
  moving->speed = ValueOr<float>(doubling, "speed", 2);
  moving->postDelay = ValueOr<float>(doubling, "postDelay", 1);
  return t;
}

engine::GameObject* SceneBuilder::ItemTemplateOf(const std::string& kind, const Json& item) {
  engine::GameObject*& t = _itemTemplates[kind];
  if (!t) t = ItemTemplate(kind, item);
  return t;
}

engine::GameObject* SceneBuilder::ItemTemplate(const std::string& kind, const Json& item) {
  if (kind != "Item" && kind != "ItemCpsFall")
    throw std::invalid_argument("unknown item kind " + kind);
  float size = ValueOr<float>(item, "size", 1.45f);
  engine::GameObject* t = _engine.CreateTemplate(kind);
  t->tag = std::string(Tags::Item);
  t->AddComponent<engine::BoxCollider2D>()->size = {size, size};
  Item* component = nullptr;
  if (kind == "ItemCpsFall") {
    const Json& fall = item.at("cpsFall");
    auto* falling = t->AddComponent<ItemCpsFall>();
    falling->timeToFallCpsMinutes = ValueOr<int>(fall, "timeToFallCpsMinutes", 2);
    for (const Json& color : fall.at("indicator"))
      falling->_spritesEffectFall.push_back(
          {"fall_" + std::to_string(falling->_spritesEffectFall.size()),
           engine::SpriteShape::Circle, scene_json::ColorOf(color)});
    engine::GameObject* indicator = _engine.CreateGameObject(ItemCpsFall::kFallIndicatorName, t);
    indicator->transform().SetLocalPosition({size * 0.38f, size * 0.38f, 0});
    AddPicture(*indicator, {}, size * 0.22f, 11)->SetEnabled(false);
    component = falling;
  } else {
    component = t->AddComponent<Item>();
  }
  component->_isDraggable = true;
  component->_isClickable = true;
  component->tickDelay = ValueOr<float>(item, "tickDelay", 2);
  component->_textEffectTemplate = _coinsTextTemplate;
  component->_sndTick = {"item_tick", 0.1f};
  component->_particlesMergedTemplate = EffectTemplate("MergeParticles", item.at("particlesTime"));
  component->_expTrailTemplate = HudBuilder(_engine).ExpTrailTemplate();
  engine::GameObject* sprite = _engine.CreateGameObject(Item::kSpriteName, t);
  AddPicture(*sprite, {}, size, 10);
  auto* animator = t->AddComponent<engine::Animator>();
  animator->visualPath = Item::kSpriteName;
  animator->AddClip({.name = Item::ANIM_MERGE, .duration = 0.25f, .scaleFrom = 1.3f});
  animator->AddClip({.name = Item::ANIM_TICK, .duration = 0.15f, .scaleFrom = 1.08f});
  return t;
}

engine::GameObject* SceneBuilder::CrateTemplate(const std::string& type, const Json& look,
                                                const Json& crates) {
  float size = ValueOr<float>(crates, "size", 1.5f);
  engine::GameObject* t = _engine.CreateTemplate("Crate" + type);
  t->tag = std::string(Tags::Box);
  t->AddComponent<engine::BoxCollider2D>()->size = {size, size};
  auto* view = t->AddComponent<BoxView>();
  for (BoxView::BoxType kind : kCrateTypes)
    if (BoxView::TypeName(kind) == type) view->_boxType = kind;
  view->_isClickable = true;
  view->dropTime = ValueOr<float>(crates, "dropTime", 0.5f);
  view->dropHeight = ValueOr<float>(crates, "dropHeight", 10);
  view->_timeShake = ValueOr<float>(crates, "timeShake", 2);
  if (crates.contains("dropCurve")) view->_curveDrop = scene_json::CurveOf(crates["dropCurve"]);
  view->_sndSpawn = {"crate_spawn", 0.3f};
  view->_sndUnpack = {"crate_unpack", 0.3f};
  view->_particlesUnpackTemplate = EffectTemplate("UnpackParticles", crates.at("particlesTime"));
  engine::Sprite picture{"crate_" + type, scene_json::ShapeOf(look.at("shape")),
                         scene_json::ColorOf(look.at("color"))};
  engine::GameObject* visual = _engine.CreateGameObject("Visual", t);
  auto* renderer = AddPicture(*visual, picture, size, 20);
  renderer->label = ValueOr<std::string>(look, "label", "");
  if (view->_boxType == BoxView::BoxType::BetterBox)
    for (int g = 0; g < _mostGrades; ++g)
      view->_grades.push_back({picture.name + std::to_string(g), picture.shape,
                               scene_json::Hue(0.1f + 0.02f * static_cast<float>(g), 0.7f)});
  auto* animator = t->AddComponent<engine::Animator>();
  animator->visualPath = "Visual";
  animator->AddClip({.name = BoxView::kShakeTrigger, .duration = 0.4f, .wobbleDegrees = 12});
  return t;
}
