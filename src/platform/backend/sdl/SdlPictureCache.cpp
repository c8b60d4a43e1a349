/*
 * Keeps painted pictures in a list ordered by last use and an index from picture key to list
 * entries, and paints only when no cached side is close enough to the wanted one. Find asks Best
 * for a match: a hit moves to the front, a miss makes room at the back, paints and enters the
 * result in both containers. The index holds iterators into the list, so the two must change
 * together.
 */
#include "platform/backend/sdl/SdlPictureCache.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/render/Picture.h"

namespace engine {
namespace {

// Rounds to the nearest value: a channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
void Premultiply(std::vector<uint32_t>& argb) {
  for (uint32_t& p : argb) {
    const uint32_t a = p >> 24;
    const auto channel = [&](int shift) { return ((p >> shift & 0xFF) * a + 127) / 255 << shift; };
    p = a << 24 | channel(16) | channel(8) | channel(0);
  }
}

// The box of the pixels that are not clear; empty when all are.
SDL_Rect VisibleBox(const std::vector<uint32_t>& argb, int side) {
  // The box starts inside out, so the first visible pixel sets all four edges, and with none it
  // stays inside out and comes back empty.
  int left = side, top = side, right = 0, bottom = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (argb[static_cast<size_t>(y * side + x)] >> 24) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
  return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

}  // namespace

// At least one entry, or Find's eviction loop would run on an empty list.
SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, size_t capacity)
    : _renderer(renderer), _capacity(std::max<size_t>(capacity, 1)) {}

int SdlPictureCache::SideFor(float pixels) {
  // The negated test sends NaN to the smallest side too.
  if (!(pixels > kMinPixels)) return kMinPixels;
  // The small allowance absorbs float noise: 64.0005 gives 64, not 65.
  return std::min(static_cast<int>(std::ceil(pixels - 1e-3f)), kMaxPixels);
}

void SdlPictureCache::Clear() {
  _index.clear();
  _entries.clear();
}

SdlPictureCache::List::iterator SdlPictureCache::Best(const std::string& key, float pixels) {
  auto found = _index.find(key);
  if (found == _index.end()) return _entries.end();
  List::iterator best = _entries.end();
  for (List::iterator entry : found->second) {
    const float side = static_cast<float>(entry->side);
    // A side of 100 serves wanted sizes from about 60 to 135.
    if (side * kReuseAbove < pixels || side * kReuseBelow > pixels) continue;
    const bool covers = side >= pixels;
    if (best == _entries.end()) {
      best = entry;
      continue;
    }
    const float bestSide = static_cast<float>(best->side);
    const bool bestCovers = bestSide >= pixels;
    // For 100 wanted, sides 80, 110 and 150 all serve and 110 wins: shrinking a little beats
    // enlarging.
    if ((covers && (!bestCovers || side < bestSide)) || (!covers && !bestCovers && side > bestSide))
      best = entry;
  }
  return best;
}

void SdlPictureCache::EvictLeastRecent() {
  const List::iterator last = std::prev(_entries.end());
  auto found = _index.find(last->key);
  if (found != _index.end()) {
    // The iterator must leave the index before the list entry dies, or Best would follow a
    // dangling one.
    std::erase(found->second, last);
    if (found->second.empty()) _index.erase(found);
  }
  _entries.erase(last);
}

SDL_Texture* SdlPictureCache::Get(const Picture& picture, float pixels, int* side) {
  const std::shared_ptr<const SdlPaintedPicture> painted = Find(picture, pixels);
  if (!painted) return nullptr;
  if (side) *side = painted->side;
  // The local share ends here, so the bare texture lasts only while the cache, or another holder,
  // keeps the painting.
  return painted->texture.get();
}

std::shared_ptr<const SdlPaintedPicture> SdlPictureCache::Find(const Picture& picture,
                                                               float pixels) {
  const std::string& key = picture.key();
  // Beyond the largest texture, the largest one serves, stretched: it is not painted again.
  const float wanted = std::min(pixels, static_cast<float>(kMaxPixels));
  List::iterator best = Best(key, wanted);
  if (best == _entries.end()) {
    while (_entries.size() >= _capacity) EvictLeastRecent();
    const int side = SideFor(wanted);
    // A failed painting is stored as null as well, so it is not tried again on each frame.
    _entries.push_front({key, side, Paint(picture, side)});
    _index[key].push_back(_entries.begin());
    best = _entries.begin();
  } else {
    // Splicing relinks the entry without invalidating iterators, so the index needs no update.
    _entries.splice(_entries.begin(), _entries, best);
  }
  return best->painted;
}

std::shared_ptr<const SdlPaintedPicture> SdlPictureCache::Paint(const Picture& picture, int side) {
  PaintCanvas canvas(side, side);
  picture.Paint(canvas);
  auto painted = std::make_shared<SdlPaintedPicture>();
  painted->side = side;
  painted->premultiplied = canvas.ToArgb();
  painted->texture.reset(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
  if (!painted->texture || SDL_UpdateTexture(painted->texture.get(), nullptr,
                                             painted->premultiplied.data(), side * 4) != 0) {
    Log::Warning("SdlPictureCache: cannot make the picture " + picture.key() + ": " +
                 SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(painted->texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(painted->texture.get(), SDL_ScaleModeLinear);
  // Only after the upload: the texture's blend mode multiplies by alpha itself and needs the
  // straight colours.
  Premultiply(painted->premultiplied);
  painted->visible = VisibleBox(painted->premultiplied, side);
  ++_painted;
  return painted;
}

}  // namespace engine
