#include "platform/backend/sdl/TurnedPixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// 65536 * 255 / a, rounded: un-premultiplies a channel with one multiplication.
constexpr std::array<uint32_t, 256> kInverse = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t a = 1; a < 256; ++a) table[a] = ((255u << 16) + a / 2) / a;
  return table;
}();

// x * t / 255, rounded, for bytes.
uint32_t Mul255(uint32_t x, uint32_t t) {
  const uint32_t v = x * t + 128;
  return (v + (v >> 8)) >> 8;
}

// Two pixels mixed, `f` of 256 parts the second: all four channels at once, two per multiply.
uint32_t MixPixels(uint32_t a, uint32_t b, uint32_t f) {
  const uint32_t g = 256 - f;
  const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// The picture bilinearly at a point in 16.16 pixels (pixel centres on whole numbers); clear
// outside it.
uint32_t Sample(const uint32_t* picture, int side, int32_t x, int32_t y) {
  const int x0 = x >> 16, y0 = y >> 16;
  const auto at = [&](int px, int py) {
    return static_cast<unsigned>(px) < static_cast<unsigned>(side) &&
                   static_cast<unsigned>(py) < static_cast<unsigned>(side)
               ? picture[py * side + px]
               : 0u;
  };
  const uint32_t fx = static_cast<uint32_t>(x >> 8) & 0xFF,
                 fy = static_cast<uint32_t>(y >> 8) & 0xFF;
  return MixPixels(MixPixels(at(x0, y0), at(x0 + 1, y0), fx),
                   MixPixels(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// A premultiplied pixel tinted, in straight alpha.
uint32_t Straight(uint32_t p, SDL_Color tint) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  const uint32_t inverse = kInverse[a];
  const auto channel = [&](int shift, uint32_t t) {
    const uint32_t straight =
        std::min<uint32_t>(255, (((p >> shift) & 0xFF) * inverse + 32768) >> 16);
    return Mul255(straight, t) << shift;
  };
  return Mul255(a, tint.a) << 24 | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

int32_t Fixed(float value) {
  return static_cast<int32_t>(std::lround(value * 65536.f));
}

}  // namespace

SDL_Rect TurnedBounds(Vec2 centre, Vec2 half, float degrees, int targetWidth, int targetHeight) {
  const float cosine = std::fabs(std::cos(degrees * kDeg2Rad));
  const float sine = std::fabs(std::sin(degrees * kDeg2Rad));
  const float reachX = half.x * cosine + half.y * sine, reachY = half.x * sine + half.y * cosine;
  const int left = std::max(0, static_cast<int>(std::floor(centre.x - reachX)));
  const int top = std::max(0, static_cast<int>(std::floor(centre.y - reachY)));
  const int right = std::min(targetWidth, static_cast<int>(std::ceil(centre.x + reachX)));
  const int bottom = std::min(targetHeight, static_cast<int>(std::ceil(centre.y + reachY)));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void TurnPixels(const uint32_t* picture, int side, Vec2 centre, Vec2 half, float degrees,
                SDL_Color tint, const SDL_Rect& box, uint32_t* out, int pitch) {
  if (half.x <= 0 || half.y <= 0 || side <= 0) return;
  // A target pixel's offset (dx, dy) from the centre lies at (dx cos - dy sin, dx sin + dy cos)
  // on the upright picture (y down both), scaled from its half size to the texture's pixels.
  const float cosine = std::cos(degrees * kDeg2Rad), sine = std::sin(degrees * kDeg2Rad);
  const float scaleX = static_cast<float>(side) / (2 * half.x);
  const float scaleY = static_cast<float>(side) / (2 * half.y);
  const int32_t stepX = Fixed(cosine * scaleX), stepY = Fixed(sine * scaleY);
  for (int row = 0; row < box.h; ++row) {
    const float dx = static_cast<float>(box.x) + 0.5f - centre.x;
    const float dy = static_cast<float>(box.y + row) + 0.5f - centre.y;
    int32_t x = Fixed((dx * cosine - dy * sine + half.x) * scaleX - 0.5f);
    int32_t y = Fixed((dx * sine + dy * cosine + half.y) * scaleY - 0.5f);
    uint32_t* line = out + row * pitch;
    for (int column = 0; column < box.w; ++column, x += stepX, y += stepY)
      line[column] = Straight(Sample(picture, side, x, y), tint);
  }
}

}  // namespace engine
