#include "platform/backend/sdl/SdlOverlayHoist.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace engine {
namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Touches(const SDL_Rect& box, const std::vector<SDL_Rect>& others) {
  return std::any_of(others.begin(), others.end(),
                     [&](const SDL_Rect& o) { return Overlap(box, o); });
}

// The whole pixels from `left` to `right` and from `top` to `bottom`.
SDL_Rect Span(float left, float top, float right, float bottom) {
  const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  const int x1 = static_cast<int>(std::ceil(right)), y1 = static_cast<int>(std::ceil(bottom));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A step about its centre, turned, a pixel wider all round for rounding to whole pixels.
SDL_Rect Turned(const SdlDrawOp& op) {
  const float cosine = std::fabs(std::cos(op.degrees * kDeg2Rad));
  const float sine = std::fabs(std::sin(op.degrees * kDeg2Rad));
  const float reachX = op.size.x * cosine + op.size.y * sine + 1;
  const float reachY = op.size.x * sine + op.size.y * cosine + 1;
  return Span(op.at.x - reachX, op.at.y - reachY, op.at.x + reachX, op.at.y + reachY);
}

// Where a picture's pixels that are not clear land, as SdlOpPainter copies it.
SDL_Rect PictureBounds(const SdlDrawOp& op) {
  if (!op.painted) return {};
  if (op.degrees != 0) return Turned(op);
  const SDL_Rect& visible = op.painted->visible;
  const float side = static_cast<float>(op.painted->side);
  const Vec2 centre = op.at, half = op.size;
  if (std::fabs(2 * half.x - side) <= 1 && std::fabs(2 * half.y - side) <= 1) {
    // Pixel for pixel on whole pixels.
    const int left = static_cast<int>(std::round(centre.x - side / 2));
    const int top = static_cast<int>(std::round(centre.y - side / 2));
    return {left + visible.x, top + visible.y, visible.w, visible.h};
  }
  // Scaled with linear filtering, which reaches a pixel further, onto whole pixels.
  const float kx = 2 * half.x / side, ky = 2 * half.y / side;
  const float left = centre.x - half.x, top = centre.y - half.y;
  return Span(left + static_cast<float>(visible.x) * kx - 1,
              top + static_cast<float>(visible.y) * ky - 1,
              left + static_cast<float>(visible.x + visible.w) * kx + 2,
              top + static_cast<float>(visible.y + visible.h) * ky + 2);
}

}  // namespace

SDL_Rect StepBounds(const SdlDrawOp& op) {
  switch (op.kind) {
    case SdlDrawOp::Kind::Clip:
    case SdlDrawOp::Kind::Unclip:
      return {};
    case SdlDrawOp::Kind::Clear: {
      constexpr int kAll = std::numeric_limits<int>::max() / 4;
      return {-kAll, -kAll, 2 * kAll, 2 * kAll};
    }
    case SdlDrawOp::Kind::Rect:
      // SDL cuts a rectangle to whole pixels, at least one each way.
      return Span(op.at.x, op.at.y, op.at.x + op.size.x + 1, op.at.y + op.size.y + 1);
    case SdlDrawOp::Kind::Picture:
      return PictureBounds(op);
    default:
      return Turned(op);
  }
}

void SdlOverlayHoist::Reorder(std::vector<SdlDrawOp>& ops, size_t sceneStart, size_t overlayStart) {
  std::vector<SdlDrawOp> overlay(ops.begin() + static_cast<std::ptrdiff_t>(overlayStart),
                                 ops.end());
  std::vector<int> quiet(overlay.size(), 0);
  const bool open = sceneStart == 0 || sceneStart > overlayStart || ops[sceneStart - 1].clipOpen;
  std::vector<SDL_Rect> sprites, changed, stay;
  for (size_t i = std::min(sceneStart, overlayStart); i < overlayStart; ++i)
    sprites.push_back(StepBounds(ops[i]));
  std::vector<SdlDrawOp> moved, kept;
  size_t from = 0;
  for (size_t k = 0; k < overlay.size(); ++k) {
    SdlDrawOp& op = ops[overlayStart + k];
    const SDL_Rect box = StepBounds(op);
    const size_t found = FindPrevious(op, from);
    const bool same =
        found < _previous.size() && !op.clipOpen && op.kind != SdlDrawOp::Kind::Unclip;
    if (found < _previous.size()) from = found + 1;
    // Counted against what moves: the sprites and the overlay's changed steps.
    if (same && !Touches(box, sprites) && !Touches(box, changed))
      quiet[k] = std::min(_quiet[found] + 1, kQuietFrames);
    // Quiet in this frame, it touches no sprite; it must not touch an overlay step that stays.
    if (!open && quiet[k] >= kQuietFrames && !Touches(box, stay)) {
      moved.push_back(std::move(op));
      continue;
    }
    stay.push_back(box);
    if (!same) changed.push_back(box);
    kept.push_back(std::move(op));
  }
  _previous = std::move(overlay);
  _quiet = std::move(quiet);
  if (moved.empty()) {
    std::move(kept.begin(), kept.end(), ops.begin() + static_cast<std::ptrdiff_t>(overlayStart));
    return;
  }
  const auto scene = ops.begin() + static_cast<std::ptrdiff_t>(sceneStart);
  const auto overlays = ops.begin() + static_cast<std::ptrdiff_t>(overlayStart);
  std::vector<SdlDrawOp> between(std::make_move_iterator(scene), std::make_move_iterator(overlays));
  ops.resize(sceneStart);
  std::move(moved.begin(), moved.end(), std::back_inserter(ops));
  std::move(between.begin(), between.end(), std::back_inserter(ops));
  std::move(kept.begin(), kept.end(), std::back_inserter(ops));
}

size_t SdlOverlayHoist::FindPrevious(const SdlDrawOp& op, size_t from) const {
  const size_t to = std::min(_previous.size(), from + kSearchSteps);
  for (size_t i = from; i < to; ++i)
    if (_previous[i] == op) return i;
  return _previous.size();
}

}  // namespace engine
