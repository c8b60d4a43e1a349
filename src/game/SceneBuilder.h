#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

class UIMainController;

// Builds the game's scene from the scene description (data/scene.json): the camera with the
// markers of the field's screen area, and per world its root with the controllers, the grade
// table and the templates of places, items (an Item or an ItemCpsFall, as the world's field says)
// and crates, the floating coin text and the particles of the top item's doubling.
class SceneBuilder {
 public:
  explicit SceneBuilder(engine::Engine& engine) : _engine(engine) {}

  // False with a one-line message when the description cannot be read or used.
  bool Build(const std::string& path, std::string* error);
  bool BuildFromText(const std::string& text, std::string* error);

  const std::vector<std::string>& worldNames() const { return _worldNames; }

 private:
  using Json = nlohmann::json;

  void BuildScene(const Json& scene);
  void BuildCamera(const Json& camera, const UIMainController& mainUi);
  // The interface around the worlds, with a world button for each world that has an "unlock".
  UIMainController* BuildMainUi(const Json& worlds);
  void BuildWorld(const Json& world, const Json& scene);
  void BuildItems(engine::GameObject& root, const Json& items);
  void BuildField(engine::GameObject& root, const Json& field, const Json& scene);
  engine::GameObject* PlaceTemplate(const Json& place);
  // The item template of that kind ("Item" or "ItemCpsFall"), made on first use.
  engine::GameObject* ItemTemplateOf(const std::string& kind, const Json& item);
  engine::GameObject* ItemTemplate(const std::string& kind, const Json& item);
  engine::GameObject* CoinsTextTemplate(const Json& text);
  engine::GameObject* DoublingEffectTemplate(const Json& doubling);
  engine::GameObject* CrateTemplate(const std::string& type, const Json& look, const Json& crates);
  engine::GameObject* EffectTemplate(const std::string& name, float seconds);
  engine::GameObject* Marker(engine::GameObject* parent, const std::string& name, float x, float y);

  engine::Engine& _engine;
  std::vector<std::string> _worldNames;
  engine::GameObject* _placeTemplate = nullptr;
  std::map<std::string, engine::GameObject*> _itemTemplates;
  engine::GameObject* _coinsTextTemplate = nullptr;
  engine::GameObject* _doublingEffectTemplate = nullptr;
  std::vector<engine::GameObject*> _crateTemplates;
  int _mostGrades = 0;  // the longest grade table: a better crate has a picture per grade
};
