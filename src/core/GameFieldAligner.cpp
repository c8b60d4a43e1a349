/*
 * Collects the living children, picks a row length near the square root of their number within the
 * set limits, and places them by index; Update repeats this on a timer.
 */
#include "core/GameFieldAligner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

int GameFieldAligner::PlacesPerRow(int count) const {
  int h = static_cast<int>(std::lround(std::sqrt(static_cast<double>(count))));
  return std::min(std::max(h, itemsHorizonatalMin), itemsHorizonatalMax);
}

void GameFieldAligner::Align() {
  std::vector<engine::GameObject*> children;
  for (const auto& child : gameObject()->children())
    if (!child->isDestroyed()) children.push_back(child.get());
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int h = std::max(PlacesPerRow(n), 1);
  itemsHorizontal = h;
  const int rest = n % h;
  for (int i = 0; i < n; ++i) {
    const int row = i / h;
    int column = i % h;
    // Centres a short last row by whole columns: 10 places in rows of 3 put the last in column 1.
    if (rest != 0 && i >= n - rest) column += (h - rest) / 2;
    const float x = spacing.x * column - spacing.x * (h - 1) * 0.5f;
    const float side = row % 2 == 0 ? 1.f : -1.f;
    // Rows 0 to 3 lie at 0.5, -0.5, 1.5 and -1.5 spacings.
    const float y = side * spacing.y * (row / 2 + 0.5f);
    children[i]->transform().SetPosition({x, y, y * 0.01f - 1});
  }
}

void GameFieldAligner::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= kPeriod) return;
  timer = 0;
  Align();
}
