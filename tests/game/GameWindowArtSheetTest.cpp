#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "game/GameArt.h"
#include "game/SceneSettings.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/input/Input.h"
#include "support/TestEngine.h"

namespace {

using engine::Picture;
using engine::Rect;

// One picture of the sheet, with the grade number on its badge (none for a crate).
struct SheetCell {
  std::shared_ptr<const Picture> picture;
  std::string number;
};

constexpr int kColumns = 15;
constexpr float kCell = 76, kPicture = 64, kMargin = 30;
constexpr int kSheetWidth = static_cast<int>(kColumns * kCell + 2 * kMargin);
constexpr int kSheetHeight = 500;
constexpr engine::Color kSheetBackground{0.16f, 0.19f, 0.27f, 1};
// Two cells differ when their pixels differ by this much on average (0..255 per channel): far
// more than a grade number alone makes.
constexpr double kMinCellDifference = 6;
// A cell is not blank when this share of its pixels is not the background.
constexpr double kMinPaintedShare = 0.2;

SceneSettings ShippedScene() {
  std::ifstream in(std::string(build_settings::kSourceDataDir) + "/scene.json");
  std::stringstream text;
  text << in.rdbuf();
  return scene_json::SceneSettingsOf(nlohmann::json::parse(text.str(), nullptr, true, true));
}

// Every grade of every world, then every crate type, in rows of kColumns.
std::vector<SheetCell> SheetCells(const SceneSettings& scene) {
  std::vector<SheetCell> cells;
  for (const WorldSectionSettings& world : scene.worlds) {
    std::vector<std::string> names;
    std::vector<engine::Color> colors;
    for (const GradeSettings& grade : world.items.grades) {
      names.push_back(grade.name);
      colors.push_back(grade.color.value_or(engine::Color{0.6f, 0.6f, 0.6f, 1}));
    }
    const auto pictures = game_art::GradePictures(scene.look.items, names, colors);
    for (size_t g = 0; g < pictures.size(); ++g)
      cells.push_back({pictures[g], std::to_string(g + 1)});
  }
  for (size_t i = 0; i < std::size(kCrateTypes); ++i)
    cells.push_back({game_art::CratePictureOf(scene.look.crates, BoxView::TypeName(kCrateTypes[i]),
                                              scene.crates.types.looks[i].color),
                     ""});
  return cells;
}

// The picture's rectangle of cell i, in screen pixels from the bottom-left corner.
Rect CellRect(size_t i) {
  const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
  const float left = kMargin + column * kCell + (kCell - kPicture) / 2;
  const float top = kMargin + row * (kCell + 24);
  return {left, kSheetHeight - top - kPicture, kPicture, kPicture};
}

// Each cell as the field shows it: the picture, and a grade's number on its badge.
void DrawSheet(engine::SdlRenderer2D& r, const std::vector<SheetCell>& cells,
               const ItemArtLook& look, float labelShare) {
  const auto badge = game_art::BadgeOf(look);
  r.DrawRect({0, 0, static_cast<float>(kSheetWidth), static_cast<float>(kSheetHeight)},
             kSheetBackground);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Rect rect = CellRect(i);
    r.DrawPicture(*cells[i].picture, rect, {1, 1, 1, 1});
    if (cells[i].number.empty()) continue;
    const engine::Vec2 anchor = cells[i].picture->labelAnchor();
    const engine::Vec2 at{rect.x + rect.width * (1 + anchor.x) / 2,
                          rect.y + rect.height * (1 + anchor.y) / 2};
    const float plate = rect.width * look.badgeRadius;
    r.DrawPicture(*badge, {at.x - plate / 2, at.y - plate / 2, plate, plate}, {1, 1, 1, 1});
    r.DrawText(cells[i].number, at, rect.height * labelShare, {1, 1, 1, 1});
  }
}

// The pixels of the picture rectangle, as red, green, blue, row by row.
std::vector<int> CellPixels(SDL_Surface* sheet, Rect rect) {
  std::vector<int> out;
  const int top = sheet->h - static_cast<int>(rect.y + rect.height);
  for (int y = top; y < top + static_cast<int>(rect.height); ++y)
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
      const auto* p = static_cast<const Uint8*>(sheet->pixels) + y * sheet->pitch + x * 4;
      out.insert(out.end(), {p[0], p[1], p[2]});
    }
  return out;
}

double MeanDifference(const std::vector<int>& a, const std::vector<int>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

double PaintedShare(const std::vector<int>& cell, SDL_Color background) {
  size_t painted = 0;
  for (size_t i = 0; i + 2 < cell.size(); i += 3)
    if (std::abs(cell[i] - background.r) + std::abs(cell[i + 1] - background.g) +
            std::abs(cell[i + 2] - background.b) >
        24)
      ++painted;
  return static_cast<double>(painted) / static_cast<double>(cell.size() / 3);
}

class GameWindowArtSheet : public testing_support::EngineTest {};

// Every grade of both worlds and every crate type painted in a real window into one sheet
// (test-artifacts/window/art-sheet.png): no two cells alike, none blank.
TEST_F(GameWindowArtSheet, EveryGradeAndCrateLooksDifferentFromEveryOther) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  engine::Input::Reset();
  auto window = engine::SdlWindow::Open(
      engine, {.width = kSheetWidth, .height = kSheetHeight, .vsync = false});
  ASSERT_NE(window, nullptr);
  window->PumpEvents();
  engine::Input::BeginFrame();
  const SceneSettings scene = ShippedScene();
  const std::vector<SheetCell> cells = SheetCells(scene);
  ASSERT_EQ(cells.size(), scene.worlds[0].items.grades.size() +
                              scene.worlds[1].items.grades.size() + std::size(kCrateTypes));
  engine::SdlRenderer2D renderer(*window);
  const float labelShare = scene.look.items.labelHeight / scene.item.size;
  renderer.AddOverlay(
      [&](engine::SdlRenderer2D& r) { DrawSheet(r, cells, scene.look.items, labelShare); });
  renderer.DrawFrame();
  const std::string path = (ArtifactsDir() / "art-sheet.png").string();
  ASSERT_TRUE(engine::SaveScreenshot(renderer, path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  std::vector<std::vector<int>> pixels;
  for (size_t i = 0; i < cells.size(); ++i) pixels.push_back(CellPixels(sheet, CellRect(i)));
  SDL_FreeSurface(sheet);
  const SDL_Color background{static_cast<Uint8>(kSheetBackground.r * 255 + 0.5f),
                             static_cast<Uint8>(kSheetBackground.g * 255 + 0.5f),
                             static_cast<Uint8>(kSheetBackground.b * 255 + 0.5f), 255};
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_GT(PaintedShare(pixels[i], background), kMinPaintedShare) << "cell " << i << " blank";
    for (size_t j = i + 1; j < cells.size(); ++j)
      EXPECT_GT(MeanDifference(pixels[i], pixels[j]), kMinCellDifference)
          << "cells " << i << " and " << j << " look alike";
  }
  engine::Input::Reset();
}

}  // namespace
