#pragma once

#include <cstdlib>
#include <filesystem>

// The window the window tests open.
constexpr int kWindowWidth = 800, kWindowHeight = 600;

// Where the window tests keep their screenshots: test-artifacts/window beside the game.
inline std::filesystem::path ArtifactsDir() {
  auto dir = std::filesystem::path(std::getenv("MERGE_IDLE_BINARY")).parent_path() /
             "test-artifacts" / "window";
  std::filesystem::create_directories(dir);
  return dir;
}
