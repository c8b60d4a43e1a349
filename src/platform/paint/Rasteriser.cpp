/*
 * Turns outlines into per-pixel coverage and blends the paint through it. Fill converts the path
 * to pixel-space edges once, then goes down the rows; for each row SampleLine finds where the
 * horizontal sample lines cross the edges, and AddSpan adds the filled stretches to a row buffer.
 * Coverage builds up over all sample lines of a row, while the crossings list holds one line at a
 * time.
 */
#include "platform/paint/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// An edge in pixel coordinates, top end first; winding says which way the outline ran.
struct Edge {
  float x0, y0, x1, y1;
  int winding;
};

struct Crossing {
  float x;
  int winding;
};

struct EdgeSet {
  std::vector<Edge> edges;
  float top = 0, bottom = 0, left = 0, right = 0;
};

EdgeSet EdgesOf(const PaintCanvas& canvas, const PaintPath& path) {
  EdgeSet set;
  bool first = true;
  for (const Contour& contour : path) {
    const size_t n = contour.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = canvas.PixelOf(contour[i]), b = canvas.PixelOf(contour[(i + 1) % n]);
      if (first) {
        set.top = set.bottom = a.y;
        set.left = set.right = a.x;
        first = false;
      }
      set.top = std::min(set.top, a.y);
      set.bottom = std::max(set.bottom, a.y);
      set.left = std::min(set.left, a.x);
      set.right = std::max(set.right, a.x);
      // A horizontal edge has no single crossing with a sample line, and its zero height would
      // divide by zero in SampleLine. Point a has already widened the bounds.
      if (a.y == b.y) continue;
      if (a.y < b.y)
        set.edges.push_back({a.x, a.y, b.x, b.y, 1});
      else
        set.edges.push_back({b.x, b.y, a.x, a.y, -1});
    }
  }
  return set;
}

// Adds a span [from, to) of one sample line to the row's coverage, `weight` per whole pixel.
void AddSpan(std::vector<float>& coverage, float from, float to, float weight) {
  const float width = static_cast<float>(coverage.size());
  from = std::clamp(from, 0.f, width);
  to = std::clamp(to, 0.f, width);
  if (to <= from) return;
  const int first = static_cast<int>(from), last = static_cast<int>(to);
  if (first == last) {
    coverage[first] += (to - from) * weight;
    return;
  }
  // A span from 1.25 to 3.5 with weight 0.25 gives pixel 1 0.75 * 0.25, pixel 2 the full 0.25 and
  // pixel 3 0.5 * 0.25.
  coverage[first] += (static_cast<float>(first + 1) - from) * weight;
  for (int x = first + 1; x < last; ++x) coverage[x] += weight;
  // `to` may equal the width, and then there is no pixel `last`.
  if (last < static_cast<int>(coverage.size()))
    coverage[last] += (to - static_cast<float>(last)) * weight;
}

void SampleLine(const std::vector<Edge>& edges, float y, std::vector<Crossing>& crossings,
                std::vector<float>& coverage) {
  crossings.clear();
  // An edge's top end counts and its bottom end does not, so a corner where one edge continues
  // another downwards is crossed once, not twice.
  for (const Edge& e : edges)
    if (y >= e.y0 && y < e.y1)
      crossings.push_back({e.x0 + (e.x1 - e.x0) * (y - e.y0) / (e.y1 - e.y0), e.winding});
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
  // A span runs from where the winding leaves 0 to where it returns: crossings of +1, +1, -1, -1
  // make one span from first to last, so overlapping outlines are not covered twice.
  int winding = 0;
  float start = 0;
  for (const Crossing& c : crossings) {
    const int before = winding;
    winding += c.winding;
    if (before == 0 && winding != 0) start = c.x;
    if (before != 0 && winding == 0) AddSpan(coverage, start, c.x, 1.f / Rasteriser::kSubRows);
  }
}

}  // namespace

void Rasteriser::Fill(PaintCanvas& canvas, const PaintPath& path, const Paint& paint,
                      float opacity) {
  const EdgeSet set = EdgesOf(canvas, path);
  if (set.edges.empty() || opacity <= 0) return;
  const int top = std::max(0, static_cast<int>(std::floor(set.top)));
  const int bottom = std::min(canvas.height(), static_cast<int>(std::ceil(set.bottom)));
  const int left = std::max(0, static_cast<int>(std::floor(set.left)));
  const int right = std::min(canvas.width(), static_cast<int>(std::ceil(set.right)) + 1);
  std::vector<float> coverage(static_cast<size_t>(canvas.width()));
  std::vector<Crossing> crossings;
  for (int y = top; y < bottom; ++y) {
    std::fill(coverage.begin() + left, coverage.begin() + right, 0.f);
    // The lines lie at 0.125, 0.375, 0.625 and 0.875 of the row, each worth a quarter of a pixel's
    // coverage.
    for (int s = 0; s < kSubRows; ++s)
      SampleLine(set.edges, static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows,
                 crossings, coverage);
    for (int x = left; x < right; ++x) {
      const float c = std::min(coverage[x], 1.f);
      if (c <= 0) continue;
      canvas.Blend(x, y, paint.At(canvas.UnitOf(static_cast<float>(x), static_cast<float>(y))),
                   c * opacity);
    }
  }
}

}  // namespace engine
