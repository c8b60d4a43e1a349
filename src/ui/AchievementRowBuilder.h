#pragma once

#include "platform/engine/Math.h"
#include "ui/UiFactory.h"

class AchievementItem;

// The colours of an achievements row.
struct AchievementRowLook {
  engine::Color row{0.24f, 0.29f, 0.42f, 1};
  engine::Color name{0.98f, 0.8f, 0.25f, 1};
  engine::Color track{0.1f, 0.13f, 0.2f, 1};
  engine::Color fill{0.35f, 0.85f, 0.45f, 1};
  engine::Color claim{0.3f, 0.7f, 0.42f, 1};
  engine::Color star{0.98f, 0.8f, 0.25f, 1};
};

// Makes the rows of the achievements popup in code, one under the other from the top of their
// parent: medal, name, requirement, stars, progress bar and claim button (or the max mark).
class AchievementRowBuilder {
 public:
  static constexpr float kPitch = 112;
  static constexpr int kStars = 5;

  AchievementRowBuilder(UiFactory ui, AchievementRowLook look) : _ui(ui), _look(look) {}

  AchievementItem* operator()(engine::GameObject& parent, int index);

 private:
  void Texts(engine::GameObject* row, AchievementItem& item);
  void Stars(engine::GameObject* row, AchievementItem& item);
  void Progress(engine::GameObject* row, AchievementItem& item);
  void ClaimButton(engine::GameObject* row, AchievementItem& item);

  UiFactory _ui;
  AchievementRowLook _look;
};
