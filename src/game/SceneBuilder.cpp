/*
 * Turns the scene description into engine objects. The JSON text becomes a SceneSettings, and
 * BuildScene then works through it in a fixed order: relays and shared controllers, templates,
 * worlds, main interface, camera, then the services around the game. Templates are kept in members
 * and handed to the fields by pointer, so they are made before the first world. World names
 * gathered on the way let later steps find the roots again. Settings reach a component by
 * assigning to its settings base class, which leaves the component's other fields alone. Failures
 * travel as exceptions up to BuildFromText, which turns them into a message.
 */
#include "game/SceneBuilder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ads/AdBreakScreenBuilder.h"
#include "ads/BannerOverlay.h"
#include "core/AudioController.h"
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
#include "core/SpriteSortingOrderSetter.h"
#include "core/Tags.h"
#include "core/TextFloatingEffect.h"
#include "features/achievements/AchievementsController.h"
#include "features/achievements/AchievementsFeed.h"
#include "features/audio/MergeSounds.h"
#include "features/boosters/AutoMergeContoller.h"
#include "features/boosters/BoostersController.h"
#include "features/boosters/GlobalBoosterController.h"
#include "features/shop/ShopController.h"
#include "features/tutorial/TutorialDropRules.h"
#include "features/worlds/World.h"
#include "game/AdsBuilder.h"
#include "game/AdvertisingIdSetup.h"
#include "game/ConsentBuilder.h"
#include "game/GameArt.h"
#include "game/LogCaptureSetup.h"
#include "game/LookBuilder.h"
#include "game/RateUsSetup.h"
#include "game/ReframeOnResize.h"
#include "game/RemoteConfigBuilder.h"
#include "game/ReportServerSetup.h"
#include "game/ReportingBuilder.h"
#include "game/SceneJson.h"
#include "game/SocialLoginBuilder.h"
#include "game/ViewportMarker.h"
#include "game/VpnCheckerBuilder.h"
#include "game/wiring/PopupRelay.h"
#include "game/wiring/RateUsRelay.h"
#include "game/wiring/RemoteValuesRelay.h"
#include "game/wiring/ServicesRelay.h"
#include "kit/BehaviourEvents.h"
#include "platform/camera/Camera.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "ui/BackdropBuilder.h"
#include "ui/DisableByTimer.h"
#include "ui/HudBuilder.h"
#include "ui/MainUiBuilder.h"
#include "ui/PopupsBuilder.h"
#include "ui/TransitionBuilder.h"
#include "ui/TutorialBuilder.h"
#include "ui/UIMainController.h"

namespace {

// Returns the renderer so that the caller can go on with it: the crate sets a label, the item its
// label plate, and the fall indicator switches it off.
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
                     const std::string& picture, engine::Color color, const PlaceSettings& look) {
  // The two callers pass name constants of PlaceModifierEffect and Place, so the child's name is
  // shared with the component it belongs to.
  engine::GameObject* overlay = e.CreateGameObject(name, place);
  auto* renderer = overlay->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = {picture, engine::SpriteShape::RoundedRect, color};
  renderer->size = {look.size, look.size};
  // Both overlays of a place get this same order, so the order in which they are created matters;
  // PlaceTemplate relies on that.
  renderer->sortingOrder = look.overlayOrder;
  overlay->SetActive(false);
}

// The HUD's look, its crate button in the colour of the timer crate.
HudSettings HudOf(const SceneSettings& scene) {
  // A copy, since the scene is const and is read again for the next world and for the item
  // templates.
  HudSettings hud = scene.ui.hud;
  // The looks are matched to kCrateTypes by index, so the front one is the look of the first crate
  // type. There has to be at least one.
  hud.crate = scene.crates.types.looks.front().color;
  return hud;
}

// A grade without a colour of its own: a run of three shares a hue, stronger with each grade.
engine::Color GradeColor(float hueStart, size_t grade) {
  // The division has to stay a whole-number one, done before the cast, or the three grades of a
  // run would drift apart in hue. With hueStart 0.1, grade 4 is in run 1 and second in it: hue 0.1
  // + 0.61803 = 0.71803, saturation 0.35 + 0.2 = 0.55. The sum is not wrapped here, so later runs
  // pass 1.
  return scene_json::Hue(hueStart + 0.61803f * static_cast<float>(grade / 3),
                         0.35f + 0.2f * static_cast<float>(grade % 3));
}

}  // namespace

// Reads the file whole and leaves the rest to BuildFromText. The error pointer is written without
// a check, so it must not be null.
bool SceneBuilder::Build(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the scene description " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The message from BuildFromText knows nothing of the file, so the path is put in front of it
  // here.
  if (BuildFromText(text.str(), error)) return true;
  *error = path + ": " + *error;
  return false;
}

// Meant for one build per builder: _worldNames and _crateTemplates are only ever added to, so a
// second call would find the first one's entries still there.
bool SceneBuilder::BuildFromText(const std::string& text, std::string* error) {
  try {
    // The last two arguments make the parser throw on bad JSON, which the catch below needs, and
    // skip comments, so the description may contain them.
    SceneSettings scene = scene_json::SceneSettingsOf(Json::parse(text, nullptr, true, true));
    // A CA file from the command line wins over the scene's own. It is put into the settings
    // before building because both the remote config and the report server take it from there.
    if (!_reportServerOptions.caFile.empty())
      scene.remoteConfig.service.extraCaFile = _reportServerOptions.caFile;
    BuildScene(scene);
    return true;
  } catch (const std::exception& e) {
    *error = std::string("scene description unusable: ") + e.what();
    return false;
  }
}

// The order of the steps is part of the contract: several read members or scene objects that an
// earlier one made. A throw from in here leaves the objects made so far in the engine.
void SceneBuilder::BuildScene(const SceneSettings& scene) {
  // These come before any object of the scene is created, so they are in place by the time the
  // first component wakes.
  TutorialDropRules::Install();
  RemoteValuesRelay::Install();
  ServicesRelay::Wire();
  AchievementsFeed::Wire();
  PopupRelay::Wire();
  RateUsRelay::Wire();
  _engine.CreateGameObject("BehaviourEvents")->AddComponent<BehaviourEvents>();
  // The results are not used; the calls only make sure that both are up before the worlds are
  // built.
  InputController::instance();
  PointerEventSystem::instance();
  static_cast<AutoMergeContollerSettings&>(
      *_engine.CreateGameObject("AutoMergeContoller")->AddComponent<AutoMergeContoller>()) =
      scene.autoMerge;
  static_cast<GlobalBoosterSettings&>(*GlobalBoosterController::instance()) = scene.globalBoosters;
  BuildAudio(scene.audio);
  // From here to the crates, the templates the worlds will need. Item templates are not among
  // them: they are made when a field first asks for their kind.
  _placeTemplate = PlaceTemplate(scene.place);
  _coinsTextTemplate = CoinsTextTemplate(scene.item.coinsText);
  _doublingEffectTemplate = DoublingEffectTemplate(scene.doubling);
  // Has to be known before the crates are made, as CrateTemplate draws one better-crate picture
  // per grade. Worlds with 10 and 14 grades give 14.
  for (const WorldSectionSettings& world : scene.worlds)
    _mostGrades = std::max(_mostGrades, static_cast<int>(world.items.grades.size()));
  // Type i takes look i, so the looks must be in the order of kCrateTypes and at least as many.
  for (size_t i = 0; i < std::size(kCrateTypes); ++i)
    _crateTemplates.push_back(
        CrateTemplate(kCrateTypes[i], scene.crates.types.looks[i], scene.crates, scene.look));
  for (const WorldSectionSettings& world : scene.worlds) BuildWorld(world, scene);
  // BuildWorld fills the names, so the check can only stand after the loop. The main interface and
  // the camera below can then count on at least one world.
  if (_worldNames.empty()) throw std::invalid_argument("the scene has no world");
  // Comes before the camera, which looks at the world buttons to decide where the field's right
  // edge is.
  const UIMainController* mainUi = BuildMainUi(scene.worlds, scene.ui.mainUi);
  PopupsBuilder(_engine, scene.ui.popups, scene.ui.palette).Build();
  TutorialBuilder(_engine, scene.ui.tutorial, scene.ui.palette).Build(scene.tutorial.tips);
  if (_startTransition) TransitionBuilder(_engine, scene.ui.transition).Build();
  // Needs the worlds' HUDs as well as the main interface, because the field markers are tied to
  // the HUD bars.
  BuildCamera(scene.camera, *mainUi);
  // Each world's backdrop goes in once the camera it is drawn by is there.
  for (const WorldSectionSettings& world : scene.worlds)
    if (engine::GameObject* root = _engine.FindRoot(world.name); root && world.backdrop)
      BackdropBuilder(_engine, *world.backdrop).Build(*root);
  BuildRemoteConfig(_engine, scene.remoteConfig, _remoteConfigSource);
  AdNetworks::AdBreakScreenBuilder::Build(scene.ui.adBreak);
  AdNetworks::BannerOverlay::Install();
  BuildAds(_engine, scene.ads);
  BuildConsent(_engine, scene.consent);
  BuildAdvertisingId(_engine);
  BuildRateUs(_engine, scene.rateUs);
  BuildLogSender(_engine, scene);
  // Goes before the network statistics and the VPN check, which both take the server it returns.
  const ReportServer reportServer = BuildReportServer(
      _engine, scene.reportServer, scene.remoteConfig.service.extraCaFile, _reportServerOptions);
  BuildNetworkStats(_engine, scene.networkStats, reportServer);
  BuildSocialLogin(_engine, scene.socialLogin);
  if (_vpnCheck) BuildVpnChecker(_engine, reportServer);
}

void SceneBuilder::BuildAudio(const AudioControllerSettings& audio) {
  engine::GameObject* object = _engine.CreateGameObject("AudioController");
  // Switched off while the settings go in, so that the controller first wakes with its effects and
  // tracks already there.
  object->SetActive(false);
  static_cast<AudioControllerSettings&>(*object->AddComponent<AudioController>()) = audio;
  object->SetActive(true);
}

// A world without an "unlock" gets no button, yet its name is still passed on. Three worlds of
// which the first has no "unlock" make two buttons and three names.
UIMainController* SceneBuilder::BuildMainUi(const std::vector<WorldSectionSettings>& worlds,
                                            const MainUiSettings& look) {
  std::vector<WorldButtonObj> buttons;
  for (const WorldSectionSettings& world : worlds)
    if (world.unlock) buttons.push_back({{*world.unlock}, world.name});
  // Reads _worldNames, so it has to run after the worlds have been built.
  return MainUiBuilder(_engine, look).Build(std::move(buttons), _worldNames);
}

// The position is given in viewport coordinates and kept by the ViewportMarker; the object's own
// transform is not set here.
engine::GameObject* SceneBuilder::Marker(engine::GameObject* parent, const std::string& name,
                                         float x, float y) {
  engine::GameObject* marker = _engine.CreateGameObject(name, parent);
  marker->AddComponent<ViewportMarker>()->viewport = {x, y};
  return marker;
}

// Expects _posTop and _posBottom to be set and the worlds to be built, since it looks the bars up
// in their finished HUDs.
void SceneBuilder::KeepMarkersClearOfTheBars(const CameraController& camera) {
  auto* top = camera._posTop->GetComponent<ViewportMarker>();
  auto* bottom = camera._posBottom->GetComponent<ViewportMarker>();
  // One pair of markers serves all worlds, so the bars of each world are collected. A world whose
  // HUD lacks a bar simply adds nothing.
  for (const std::string& world : _worldNames) {
    const engine::GameObject* root = _engine.FindRoot(world);
    if (!root) continue;
    if (engine::GameObject* bar = root->Find(HudBuilder::kTopBarPath))
      top->keepBelow.emplace_back(bar->GetComponent<engine::RectTransform>());
    if (engine::GameObject* bar = root->Find(HudBuilder::kBottomBarPath))
      bottom->keepAbove.emplace_back(bar->GetComponent<engine::RectTransform>());
  }
}

void SceneBuilder::BuildCamera(const CameraSettings& camera, const UIMainController& mainUi) {
  engine::GameObject* object = _engine.CreateGameObject("Main Camera");
  // Kept off until the markers are assigned, so that the camera controller does not wake without
  // them.
  object->SetActive(false);
  // The tag marks this as the main camera for code that looks it up that way.
  object->tag = engine::Camera::kMainCameraTag;
  object->transform().SetLocalPosition({0, 0, camera.depth});
  auto* cam = object->AddComponent<engine::Camera>();
  cam->orthographicSize = camera.orthographicSize;
  if (camera.background) cam->backgroundColor = *camera.background;

  const FieldAreaSettings& area = camera.fieldArea;
  engine::GameObject* markers = _engine.CreateGameObject("FieldArea");
  // The side markers matter for their x only, so they stand halfway up the area: a top of 0.8 and
  // a bottom of 0.2 put them at 0.5.
  float mid = (area.top + area.bottom) / 2;
  auto* controller = object->AddComponent<CameraController>();
  static_cast<CameraControllerSettings&>(*controller) = camera.controller;
  controller->_posTop = Marker(markers, "PosTop", 0.5f, area.top);
  controller->_posBottom = Marker(markers, "PosBottom", 0.5f, area.bottom);
  // Must follow the two assignments above, whose markers it reads back from the controller.
  KeepMarkersClearOfTheBars(*controller);
  controller->_posLeft = Marker(markers, "PosLeft", area.left, mid);
  // The right edge for when no world buttons show. It is set in every scene, unlike _posRight
  // below.
  controller->_posRightNone = Marker(markers, "PosRightNone", area.rightNone, mid);
  // The world buttons stand at the right edge: while they show, the field keeps clear of them.
  if (!mainUi._buttons.empty()) {
    // The last button serves as the reference, and PosRight is made its child. With no buttons
    // both fields keep their defaults.
    controller->_rightOffset = mainUi._buttons.back();
    controller->_posRight =
        Marker(controller->_rightOffset._button.get(), "PosRight", area.right, mid);
  }
  object->AddComponent<ReframeOnResize>();
  // Wakes the camera's components together, now that all their fields are filled.
  object->SetActive(true);
}

// Builds one world under a root that stays inactive until the last line, so its children can be
// added and filled in any order that suits their data.
void SceneBuilder::BuildWorld(const WorldSectionSettings& world, const SceneSettings& scene) {
  const std::string& name = world.name;
  // Components read their scene values when the world first wakes, as after a scene load.
  engine::GameObject* root = _engine.CreateGameObject(name);
  root->SetActive(false);
  // Recorded in scene order; the main interface, the camera markers and worldNames() all use this
  // list.
  _worldNames.push_back(name);

  auto* gameplay = _engine.CreateGameObject("Gameplay", root)->AddComponent<GameplayController>();
  static_cast<GameplayControllerSettings&>(*gameplay) = world.gameplay;
  // The leveling settings have a place of their own in the description but live inside the
  // gameplay controller.
  static_cast<LevelingSettings&>(gameplay->_leveling) = world.leveling;

  BuildItems(*root, world.items, scene.look.items);
  auto* shop = _engine.CreateGameObject("Shop", root)->AddComponent<ShopController>();
  static_cast<ShopControllerSettings&>(*shop) = world.shop;
  static_cast<AchievementsControllerSettings&>(
      *_engine.CreateGameObject("Achievements", root)->AddComponent<AchievementsController>()) =
      world.achievements;
  auto* boosters = _engine.CreateGameObject("Boosters", root)->AddComponent<BoostersController>();
  for (const BoosterSettings& booster : world.boosters) boosters->_boosters.emplace_back(booster);
  BuildField(*root, world.field, scene);
  // The builder may return null, in which case there is no HUD to dress.
  if (UIController* hud = HudBuilder(_engine, HudOf(scene), scene.ui.palette).Build(*root))
    LookBuilder(_engine, scene.look, _motion).DressHud(*hud);

  auto* w = root->AddComponent<World>();
  static_cast<WorldSettings&>(*w) = world.settings;
  // The whole world wakes here, with every component already holding its settings.
  root->SetActive(true);
}

// Fills the grade table in two passes: first names, colours and costs, then the pictures, which
// are made for all grades together from the finished names and colours.
void SceneBuilder::BuildItems(engine::GameObject& root, const ItemsSettings& items,
                              const ItemArtLook& art) {
  auto* controller = _engine.CreateGameObject("Items", &root)->AddComponent<ItemsController>();
  static_cast<ItemsControllerSettings&>(*controller) = items.controller;
  for (size_t g = 0; g < items.grades.size(); ++g) {
    const GradeSettings& grade = items.grades[g];
    ItemGradeData data;
    data.name = grade.name;
    data.nameSubset = grade.nameSubset;
    // The index keeps sprite names apart even if two grades share a name: "Apple" as grade 2
    // becomes "Apple_2". A colour from the description wins over the computed one.
    data.sprite = {data.name + "_" + std::to_string(g), grade.shape,
                   grade.color ? *grade.color : GradeColor(items.hueStart, g)};
    data.isOverridePrice = grade.isOverridePrice;
    // A cost in the description wins, even a 0. Without one, the first grade takes firstCost and
    // the others 0: with firstCost 100, grades 0, 1 and 2 get 100, 0 and 0.
    data.cost = grade.cost.value_or(g == 0 ? items.firstCost : 0);
    controller->grades.push_back(std::move(data));
  }
  // Refused here, before any picture is made for the table.
  if (controller->grades.size() < 2)
    throw std::invalid_argument("a world needs at least two grades");
  std::vector<std::string> names;
  std::vector<engine::Color> colors;
  for (const ItemGradeData& data : controller->grades) {
    names.push_back(data.name);
    colors.push_back(data.sprite.color);
  }
  const auto pictures = game_art::GradePictures(art, names, colors);
  // Runs over the pictures, not the grades: a shorter or empty list leaves the remaining grades
  // without a picture, while a longer one would run past the table.
  for (size_t g = 0; g < pictures.size(); ++g) controller->grades[g].sprite.picture = pictures[g];
}

// Ties the field to the templates. It stores pointers to their components, so the templates must
// exist by now and stay alive as long as the field uses them.
void SceneBuilder::BuildField(engine::GameObject& root, const FieldSettings& field,
                              const SceneSettings& scene) {
  engine::GameObject* object = _engine.CreateGameObject("GameField", &root);
  auto* aligner = object->AddComponent<GameFieldAligner>();
  static_cast<GameFieldAlignerSettings&>(*aligner) = field.aligner;
  auto* controller = object->AddComponent<GameFieldController>();
  static_cast<GameFieldControllerSettings&>(*controller) = field.controller;
  controller->_placeTemplate = _placeTemplate->GetComponent<Place>();
  // Fields of the same item kind share one template; the first of them causes it to be made.
  controller->_itemTemplate = ItemTemplateOf(field.itemKind, scene)->GetComponent<Item>();
  // Keeps the crate templates in the order of kCrateTypes.
  for (engine::GameObject* crate : _crateTemplates)
    controller->_boxTemplates.emplace_back(crate->GetComponent<BoxView>());
  auto* modifier = object->AddComponent<ModifierTopItemDoublingCps>();
  static_cast<ModifierTopItemDoublingCpsSettings&>(*modifier) = scene.doubling.modifier;
  modifier->_effectTemplate = _doublingEffectTemplate;
  auto* sounds = object->AddComponent<MergeSounds>();
  // The clip's name is used twice, for the entry and for the audio clip in it, and all merge
  // sounds share one length.
  for (const std::string& clip : scene.mergeSounds)
    sounds->_soundsMerge.push_back({clip, {clip, scene.mergeSoundLength}});
}

engine::GameObject* SceneBuilder::PlaceTemplate(const PlaceSettings& place) {
  const float size = place.size;
  engine::GameObject* t = _engine.CreateTemplate("Place");
  t->tag = std::string(Tags::Place);
  // The collider has the full size while the tile below is scaled, so the touch area does not
  // follow the look: size 2 with tileScale 0.9 draws a tile of 1.8 in a collider of 2.
  t->AddComponent<engine::BoxCollider2D>()->size = {size, size};
  auto* tile = t->AddComponent<engine::SpriteRenderer>();
  tile->sprite = {"place", engine::SpriteShape::RoundedRect, place.color};
  tile->size = {size * place.tileScale, size * place.tileScale};
  t->AddComponent<Place>();
  t->AddComponent<PlaceModifierEffect>();
  // The boosted tint comes first, so that the highlight is drawn over it.
  AddPlaceOverlay(_engine, t, PlaceModifierEffect::kEffectName, "boosted", place.boostedColor,
                  place);
  AddPlaceOverlay(_engine, t, Place::kHighlightName, "highlight", place.highlightColor, place);
  return t;
}

// The same time goes to the particles and to the timer that disables the object, so the two have
// to change together: a shorter timer would cut the effect off.
engine::GameObject* SceneBuilder::EffectTemplate(const std::string& name, float seconds) {
  engine::GameObject* t = _engine.CreateTemplate(name);
  t->AddComponent<engine::ParticleSystem>()->duration = seconds;
  t->AddComponent<DisableByTimer>()->time = seconds;
  return t;
}

engine::GameObject* SceneBuilder::CoinsTextTemplate(const CoinsTextSettings& text) {
  engine::GameObject* t = _engine.CreateTemplate("CoinsText");
  auto* label = t->AddComponent<engine::SpriteRenderer>();
  // Without a shape only the label is drawn.
  label->sprite.shape = engine::SpriteShape::None;
  label->labelColor = text.color;
  label->labelHeight = text.height;
  label->sortingOrder = text.sortingOrder;
  static_cast<TextFloatingEffectSettings&>(*t->AddComponent<TextFloatingEffect>()) = text.effect;
  return t;
}

// Unlike the effects of EffectTemplate this one loops and has no timer, so it does not end by
// itself.
engine::GameObject* SceneBuilder::DoublingEffectTemplate(const DoublingSettings& doubling) {
  engine::GameObject* t = _engine.CreateTemplate("DoublingParticles");
  t->AddComponent<engine::ParticleSystem>()->loop = true;
  auto* spark = t->AddComponent<engine::SpriteRenderer>();
  spark->sprite = {"spark", engine::SpriteShape::Circle, doubling.sparkColor};
  spark->size = {doubling.sparkSize, doubling.sparkSize};
  spark->sortingOrder = doubling.sparkOrder;
  static_cast<MovingParticleEffectSettings&>(*t->AddComponent<MovingParticleEffect>()) =
      doubling.particles;
  return t;
}

engine::GameObject* SceneBuilder::ItemTemplateOf(const std::string& kind,
                                                 const SceneSettings& scene) {
  // A reference into the map: the first request for a kind inserts a null entry, and the
  // assignment below fills it in place. If ItemTemplate throws, the entry stays null and a later
  // request tries again.
  engine::GameObject*& t = _itemTemplates[kind];
  if (!t) t = ItemTemplate(kind, scene);
  return t;
}

engine::GameObject* SceneBuilder::ItemTemplate(const std::string& kind,
                                               const SceneSettings& scene) {
  // Checked before the template is created, so a misspelt kind leaves no half-made template
  // behind.
  if (kind != "Item" && kind != "ItemCpsFall")
    throw std::invalid_argument("unknown item kind " + kind);
  const ItemTemplateSettings& item = scene.item;
  const float size = item.size;
  engine::GameObject* t = _engine.CreateTemplate(kind);
  t->tag = std::string(Tags::Item);
  t->AddComponent<engine::BoxCollider2D>()->size = {size, size};
  // Held as the base class so that the set-up below is written once for both kinds.
  Item* component = nullptr;
  if (kind == "ItemCpsFall") {
    // The fall settings are optional in the description and are asked for only when some world
    // uses falling items.
    if (!item.cpsFall)
      throw std::invalid_argument("item.cpsFall: missing, needed by ItemCpsFall items");
    component = FallingItem(*t, *item.cpsFall, size);
  } else {
    component = t->AddComponent<Item>();
  }
  component->_isDraggable = true;
  component->_isClickable = true;
  static_cast<ItemSettings&>(*component) = item.item;
  // Already made by BuildScene; it would be null if the worlds were built first.
  component->_textEffectTemplate = _coinsTextTemplate;
  component->_sndTick = item.tickSound;
  component->_particlesMergedTemplate = EffectTemplate("MergeParticles", item.particlesTime);
  // The ring goes onto the particles template just made, sized by the item, so that it fits the
  // item it appears on.
  LookBuilder(_engine, scene.look, _motion)
      .AddMergeRing(*component->_particlesMergedTemplate.get(), size);
  component->_expTrailTemplate =
      HudBuilder(_engine, HudOf(scene), scene.ui.palette).ExpTrailTemplate();
  // The picture is on a child, apart from the collider on the parent. The animator's visualPath
  // below names this child, so both use the same constant.
  engine::GameObject* sprite = _engine.CreateGameObject(Item::kSpriteName, t);
  // The sprite is left empty because a template belongs to no grade.
  engine::SpriteRenderer* picture = AddPicture(*sprite, {}, size, item.sortingOrder);
  picture->labelHeight = scene.look.items.labelHeight;
  picture->labelPlate = game_art::BadgeOf(scene.look.items);
  picture->labelPlateSize = scene.look.items.badgeRadius;
  auto* animator = t->AddComponent<engine::Animator>();
  animator->visualPath = Item::kSpriteName;
  animator->AddClip(item.mergeClip);
  animator->AddClip(item.tickClip);
  return t;
}

// Adds the component and its indicator only; ItemTemplate goes on to set what all items share.
ItemCpsFall* SceneBuilder::FallingItem(engine::GameObject& t, const CpsFallSettings& fall,
                                       float size) {
  auto* falling = t.AddComponent<ItemCpsFall>();
  static_cast<ItemCpsFallSettings&>(*falling) = fall.item;
  // The size before each push serves as the number, so the sprites are called "fall_0", "fall_1"
  // and so on, in the order of the colours.
  for (const engine::Color& color : fall.indicator)
    falling->_spritesEffectFall.push_back(
        {"fall_" + std::to_string(falling->_spritesEffectFall.size()), engine::SpriteShape::Circle,
         color});
  engine::GameObject* indicator = _engine.CreateGameObject(ItemCpsFall::kFallIndicatorName, &t);
  // The offset is a share of the item's size, equal on both axes: size 2 and indicatorOffset 0.25
  // move it by 0.5 up and to the right.
  const float offset = size * fall.indicatorOffset;
  indicator->transform().SetLocalPosition({offset, offset, 0});
  // Only the renderer is off; the object stays active, so the indicator shows as soon as the
  // renderer is enabled.
  AddPicture(*indicator, {}, size * fall.indicatorSize, fall.indicatorOrder)->SetEnabled(false);
  return falling;
}

engine::GameObject* SceneBuilder::CrateTemplate(BoxView::BoxType type,
                                                const CrateLookSettings& look,
                                                const CrateSettings& crates,
                                                const LookSettings& art) {
  // The type's name goes into the template's name, the sprite's name and the choice of the crate's
  // art, which keeps the three in step.
  const std::string name = BoxView::TypeName(type);
  const float size = crates.size;
  engine::GameObject* t = _engine.CreateTemplate("Crate" + name);
  t->tag = std::string(Tags::Box);
  t->AddComponent<engine::BoxCollider2D>()->size = {size, size};
  auto* view = t->AddComponent<BoxView>();
  view->_boxType = type;
  view->_isClickable = true;
  static_cast<BoxViewSettings&>(*view) = crates.box;
  view->_sndSpawn = crates.spawnSound;
  view->_sndUnpack = crates.unpackSound;
  view->_particlesUnpackTemplate = EffectTemplate("UnpackParticles", crates.particlesTime);
  // The lid and the crate's picture below come from the same art, name and colour, so the opening
  // matches the crate.
  LookBuilder(_engine, art, _motion)
      .AddCrateOpening(*view->_particlesUnpackTemplate.get(),
                       game_art::CrateLidOf(art.crates, name, look.color), size);
  engine::Sprite picture{"crate_" + name, look.shape, look.color,
                         game_art::CratePictureOf(art.crates, name, look.color)};
  // As with items, the picture is a child that the animator finds by this name; the "Visual"
  // further down must match it.
  engine::GameObject* visual = _engine.CreateGameObject("Visual", t);
  AddPicture(*visual, picture, size, crates.sortingOrder)->label = look.label;
  // Only this type has a picture per grade. The hue moves by 0.02 a grade at a fixed saturation:
  // grade 5 gets hue 0.1 + 0.1 = 0.2. Shape and name come from the plain picture, with the grade's
  // number added to the name.
  if (type == BoxView::BoxType::BetterBox)
    for (int g = 0; g < _mostGrades; ++g) {
      const engine::Color body = scene_json::Hue(0.1f + 0.02f * static_cast<float>(g), 0.7f);
      view->_grades.push_back({picture.name + std::to_string(g), picture.shape, body,
                               game_art::CratePictureOf(art.crates, name, body)});
    }
  auto* animator = t->AddComponent<engine::Animator>();
  animator->visualPath = "Visual";
  animator->AddClip(crates.shakeClip);
  return t;
}
