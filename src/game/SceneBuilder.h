#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"

class CameraController;
class ItemCpsFall;
class UIMainController;

// Builds the game's scene from the scene description (data/scene.json): the camera with the
// markers of the field's screen area, and per world its root with the controllers, the grade
// table and the templates of places, items (an Item or an ItemCpsFall, as the world's field says)
// and crates, the floating coin text and the particles of the top item's doubling. The description
// is read whole into SceneSettings before anything is built.
class SceneBuilder {
 public:
  explicit SceneBuilder(engine::Engine& engine) : _engine(engine) {}

  // False with a one-line message when the description cannot be read or used; it names the key
  // path of the value at fault, or of a key no setting knows, with the keys known there.
  bool Build(const std::string& path, std::string* error);
  bool BuildFromText(const std::string& text, std::string* error);

  const std::vector<std::string>& worldNames() const { return _worldNames; }
  // Where the remote values come from (an address, a path or "none"); "none" unless set.
  void SetRemoteConfigSource(std::string source) { _remoteConfigSource = std::move(source); }
  // Motion effects (a window run); off by default, so headless runs have none.
  void SetMotion(bool on) { _motion = on; }
  // The command line's reporting server, extra CA file and network state.
  void SetReportServerOptions(ReportServerOptions options) {
    _reportServerOptions = std::move(options);
  }
  // Whether the VPN check goes into the scene (it does unless told otherwise).
  void SetVpnCheck(bool on) { _vpnCheck = on; }
  // Whether the game starts behind the fading transition layer (it does unless told otherwise).
  void SetStartTransition(bool on) { _startTransition = on; }

 private:
  using Json = nlohmann::json;

  void BuildScene(const SceneSettings& scene);
  // The audio controller with the scene's effects and tracks.
  void BuildAudio(const AudioControllerSettings& audio);
  void BuildCamera(const CameraSettings& camera, const UIMainController& mainUi);
  // The interface around the worlds, with a world button for each world that has an "unlock".
  UIMainController* BuildMainUi(const std::vector<WorldSectionSettings>& worlds,
                                const MainUiSettings& look);
  void BuildWorld(const WorldSectionSettings& world, const SceneSettings& scene);
  void BuildItems(engine::GameObject& root, const ItemsSettings& items, const ItemArtLook& art);
  void BuildField(engine::GameObject& root, const FieldSettings& field, const SceneSettings& scene);
  engine::GameObject* PlaceTemplate(const PlaceSettings& place);
  // The item template of that kind ("Item" or "ItemCpsFall"), made on first use.
  engine::GameObject* ItemTemplateOf(const std::string& kind, const SceneSettings& scene);
  engine::GameObject* ItemTemplate(const std::string& kind, const SceneSettings& scene);
  // The ItemCpsFall of an item template, with its fall indicator.
  ItemCpsFall* FallingItem(engine::GameObject& t, const CpsFallSettings& fall, float size);
  engine::GameObject* CoinsTextTemplate(const CoinsTextSettings& text);
  engine::GameObject* DoublingEffectTemplate(const DoublingSettings& doubling);
  engine::GameObject* CrateTemplate(BoxView::BoxType type, const CrateLookSettings& look,
                                    const CrateSettings& crates, const LookSettings& art);
  engine::GameObject* EffectTemplate(const std::string& name, float seconds);
  engine::GameObject* Marker(engine::GameObject* parent, const std::string& name, float x, float y);
  // The field-area markers stay between the HUDs' bars, wherever the banner and the safe area
  // put them.
  void KeepMarkersClearOfTheBars(const CameraController& camera);

  engine::Engine& _engine;
  std::vector<std::string> _worldNames;
  std::string _remoteConfigSource{engine::RemoteConfigService::kNoSource};
  bool _motion = false;
  ReportServerOptions _reportServerOptions;
  bool _vpnCheck = true;
  bool _startTransition = true;
  engine::GameObject* _placeTemplate = nullptr;
  std::map<std::string, engine::GameObject*> _itemTemplates;
  engine::GameObject* _coinsTextTemplate = nullptr;
  engine::GameObject* _doublingEffectTemplate = nullptr;
  std::vector<engine::GameObject*> _crateTemplates;
  int _mostGrades = 0;  // the longest grade table: a better crate has a picture per grade
};
