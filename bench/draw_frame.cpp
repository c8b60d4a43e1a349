// Drawing one frame of the game with SDL's software renderer onto a surface of 800x600, 1280x720
// and 1920x1080 pixels: the world
// shown with every place holding an item (both worlds full), with all motion running: coins
// flying to the counter from the ticks and the rolling counter, the crate button's fill, a merge
// (pop and ring) every 10 frames, a crate opening every 20 and the level burst every 60. Only the
// drawing is timed; the game's frame runs between. "painted" counts the pictures painted while
// timing: none, since each is painted once per size before; "layerRebuilds" how often the still
// part of the frame was drawn again, "stillSteps" how many steps it held at the end.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "FullFields.h"
#include "core/BoxView.h"
#include "core/Item.h"
#include "game/UiOverlay.h"
#include "kit/PoolManager.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindowOptions.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIDrawList.h"
#include "ui/LevelUpBurst.h"
#include "ui/UIController.h"

namespace {

// A crate of the world opening on one of its places.
void OpenACrate(const std::string& world, int turn) {
  GameFieldController* field = GameFieldController::GetInstance(world);
  if (!field || field->_boxTemplates.empty() || field->Places.empty()) return;
  const BoxView* crate = field->_boxTemplates[turn % field->_boxTemplates.size()].get();
  const Place* place = field->Places[turn % field->Places.size()].get();
  if (!crate || !place || !crate->_particlesUnpackTemplate) return;
  if (engine::GameObject* effect = PoolManager::Get(*crate->_particlesUnpackTemplate)) {
    effect->transform().SetPosition(place->transform().position());
    effect->SetActive(true);
  }
}

// An item of the world showing a merge: its pop and its ring.
void PopAnItem(const std::string& world, int turn) {
  GameFieldController* field = GameFieldController::GetInstance(world);
  if (!field || field->Places.empty()) return;
  const Place* place = field->Places[(turn * 7) % field->Places.size()].get();
  Item* item = place ? place->GetItem() : nullptr;
  if (!item) return;
  if (auto* animator = item->gameObject()->GetComponentInChildren<engine::Animator>())
    animator->SetTrigger(Item::ANIM_MERGE);
  if (item->_particlesMergedTemplate)
    if (engine::GameObject* effect = PoolManager::Get(*item->_particlesMergedTemplate)) {
      effect->transform().SetPosition(item->transform().position());
      effect->SetActive(true);
    }
}

void BurstTheLevelStar(const std::string& world) {
  UIController* hud = UIController::GetInstance(world);
  if (!hud) return;
  for (LevelUpBurst* burst : hud->gameObject()->GetComponentsInChildren<LevelUpBurst>(true))
    burst->Play();
}

void BM_DrawFrameOfAFullFieldWithAllEffects(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  auto store = engine::PrefsStore::OpenInMemory();
  engine::PrefsStore::SetCurrent(store.get());
  TTF_Init();
  {
    engine::SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    engine::SdlRendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    engine::TtfFontPtr font(TTF_OpenFont(engine::SdlWindowOptions{}.fontPath.c_str(), 24));
    GameOptions options;
    options.now = engine::DateTime::SystemUtcNow();
    GameSession session(options);
    std::string error;
    if (!software || !font || !session.Build(&error)) {
      state.SkipWithError(error.empty() ? SDL_GetError() : error.c_str());
      return;
    }
    engine::Input::SetScreen(width, height, 96);
    session.Run({.name = "set", .number = 15});
    FillWorld(session, "World2");
    FillWorld(session, "World1");
    // Framed as the game frames a field that grew: the world shown again.
    World::EnableWorld(World::GetInstance("World1"));
    engine::SdlRenderer2D renderer(software.get(), font.get());
    renderer.AddUnderlay(DrawUiUnderlay);
    renderer.AddOverlay(DrawUiOverlay);
    int frames = 0;
    const auto step = [&] {
      session.Frame(1.f / 60.f);
      ++frames;
      if (frames % 10 == 0) PopAnItem("World1", frames / 10);
      if (frames % 20 == 0) OpenACrate("World1", frames / 20);
      if (frames % 60 == 0) BurstTheLevelStar("World1");
    };
    // Every picture painted once at its size before timing.
    for (int i = 0; i < 360; ++i) {
      step();
      renderer.DrawFrame();
    }
    const int paintedBefore = renderer.pictures().paintedCount();
    const int rebuiltBefore = renderer.staticLayer().rebuilds();
    for (auto _ : state) {
      step();
      const auto start = std::chrono::steady_clock::now();
      renderer.DrawFrame();
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["painted"] = renderer.pictures().paintedCount() - paintedBefore;
    state.counters["layerRebuilds"] = renderer.staticLayer().rebuilds() - rebuiltBefore;
    state.counters["stillSteps"] = static_cast<double>(renderer.staticLayer().heldSteps());
    state.counters["pictures"] = static_cast<double>(renderer.pictures().size());
    state.counters["uiCommands"] = static_cast<double>(engine::UIDrawList::Build().size());
  }
  TTF_Quit();
  engine::PrefsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_DrawFrameOfAFullFieldWithAllEffects)
    ->Args({800, 600})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
