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
namespace {}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, size_t capacity)
    : _renderer(renderer), _capacity(std::max<size_t>(capacity, 1)) {}

int SdlPictureCache::SideFor(float pixels) {
  if (!(pixels > kMinPixels)) return kMinPixels;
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
    if (side * kReuseAbove < pixels || side * kReuseBelow > pixels) continue;
    const bool covers = side >= pixels;
    if (best == _entries.end()) {
      best = entry;
      continue;
    }
    const float bestSide = static_cast<float>(best->side);
    const bool bestCovers = bestSide >= pixels;
    if ((covers && (!bestCovers || side < bestSide)) || (!covers && !bestCovers && side > bestSide))
      best = entry;
  }
  return best;
}

void SdlPictureCache::EvictLeastRecent() {
  const List::iterator last = std::prev(_entries.end());
  auto found = _index.find(last->key);
  if (found != _index.end()) {
    std::erase(found->second, last);
    if (found->second.empty()) _index.erase(found);
  }
  _entries.erase(last);
}

SDL_Texture* SdlPictureCache::Get(const Picture& picture, float pixels, int* side) {
  const std::string& key = picture.key();
  // Beyond the largest texture, the largest one serves, stretched: it is not painted again.
  const float wanted = std::min(pixels, static_cast<float>(kMaxPixels));
  List::iterator best = Best(key, wanted);
  if (best == _entries.end()) {
    while (_entries.size() >= _capacity) EvictLeastRecent();
    const int painted = SideFor(wanted);
    _entries.push_front({key, painted, Paint(picture, painted)});
    _index[key].push_back(_entries.begin());
    best = _entries.begin();
  } else {
    _entries.splice(_entries.begin(), _entries, best);
  }
  if (side) *side = best->side;
  return best->texture.get();
}

SdlTexturePtr SdlPictureCache::Paint(const Picture& picture, int side) {
  PaintCanvas canvas(side, side);
  picture.Paint(canvas);
  const std::vector<uint32_t> pixels = canvas.ToArgb();
  SdlTexturePtr texture(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), side * 4) != 0) {
    Log::Warning("SdlPictureCache: cannot make the picture " + picture.key() + ": " +
                 SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  ++_painted;
  return texture;
}

}  // namespace engine
