#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "ui/UiFactory.h"
#include "ui/UiPalette.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class MysteryBoxPopup;
class PopupController;

// The look of the popups: the canvas's sorting order (above the HUD and the tutorial) and the
// colours of the dimmed screen, the panel and the close button.
struct PopupsSettings {
  int sortingOrder = 100;
  engine::Color dim{0, 0, 0, 0.6f};
  engine::Color panel{0.16f, 0.2f, 0.31f, 1};
  engine::Color close{0.55f, 0.25f, 0.28f, 1};
  // Canvas units a second the mystery popup's strip of pictures scrolls while it spins.
  float spinSpeed = 1500;
};

// Builds the popup registry and its popups in code, on a canvas above the HUD: each popup dims
// the screen (catching every tap) and shows a centred panel with its title, its content and its
// buttons, named "Close" and "Ok".
class PopupsBuilder {
 public:
  static constexpr const char* kCloseName = "Close";
  static constexpr const char* kOkName = "Ok";
  static constexpr const char* kVideoName = "Video";
  static constexpr const char* kClaimName = "Claim";

  explicit PopupsBuilder(engine::Engine& engine, PopupsSettings settings = {},
                         UiPalette palette = {})
      : _ui(engine), _settings(settings), _palette(palette) {}

  PopupController* Build();

 private:
  // The popup's dimmed, inactive object with its panel and title; returns the panel.
  engine::GameObject* Frame(engine::GameObject* canvas, const std::string& name,
                            const std::string& title);
  engine::Button* CloseButton(engine::GameObject* panel);
  engine::Button* OkButton(engine::GameObject* panel);
  void Message(engine::GameObject* panel, const std::string& text);
  void BuildNewItemPopup(engine::GameObject* canvas);
  // The reward popups (PopupsBuilderRewards.cpp).
  void BuildMysteryBoxPopup(engine::GameObject* canvas);
  void BuildSpinStrip(engine::GameObject* panel, MysteryBoxPopup& popup);
  void BuildOfflineEarningPopup(engine::GameObject* canvas);
  engine::Button* ClaimButton(engine::GameObject* panel);
  engine::Button* VideoButton(engine::GameObject* panel, const std::string& caption);
  // The booster popups (PopupsBuilderBoosters.cpp).
  void BuildBoosterPopup(engine::GameObject* canvas);
  void BuildFasterCratesPopup(engine::GameObject* canvas);
  // The shop and the template of its rows (PopupsBuilderShop.cpp).
  void BuildShopPopup(engine::GameObject* canvas);
  engine::GameObject* BuildShopRow(engine::GameObject* parent, float pitch);
  // The sound and music switches (PopupsBuilderSettings.cpp).
  void BuildSettingsPopup(engine::GameObject* canvas);
  // The achievements of a world, a row each (PopupsBuilderAchievements.cpp).
  void BuildAchievementsPopup(engine::GameObject* canvas);
  // A popup of a MessagePopup type, named after it: the title, the message, close and OK.
  template <class Popup>
  void BuildMessagePopup(engine::GameObject* canvas, const std::string& title,
                         const std::string& message);

  UiFactory _ui;
  PopupsSettings _settings;
  UiPalette _palette;
};
