/*
 * Keeps rendered texts in a list ordered by last use, with a hash map from key to list position.
 * Get moves a hit to the front or renders a miss there, so the front entry is the answer either
 * way. A text that failed to render stays as an entry without a texture, so it is neither retried
 * nor logged again until it is evicted.
 */
#include "platform/backend/sdl/SdlTextCache.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// The size comes first and has no line break in it, so the first break ends it and two different
// pairs cannot share a key, even when the text has breaks of its own.
std::string KeyOf(std::string_view text, int pixelSize) {
  std::string key = std::to_string(pixelSize);
  key += '\n';
  key += text;
  return key;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, TTF_Font* font, size_t capacity)
    : _renderer(renderer), _font(font), _capacity(std::max<size_t>(capacity, 1)) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  // Lines of a text with line breaks are centred on each other, as labels are.
  TTF_SetFontWrappedAlign(_font, TTF_WRAPPED_ALIGN_CENTER);
#endif
}

const SdlText* SdlTextCache::Get(std::string_view text, int pixelSize) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  std::string key = KeyOf(text, pixelSize);
  auto found = _index.find(key);
  if (found != _index.end()) {
    // Relinks the node without moving the entry, so the iterators in _index stay valid.
    _entries.splice(_entries.begin(), _entries, found->second);
  } else {
    // Makes room before rendering; the constructor keeps the capacity at 1 or more, so the
    // subtraction cannot wrap.
    EvictBeyond(_capacity - 1);
    _entries.push_front(Render(key, text, pixelSize));
    _index.emplace(std::move(key), _entries.begin());
  }
  const Entry& entry = _entries.front();
  return entry.texture ? &entry.text : nullptr;
}

SdlTextCache::Entry SdlTextCache::Render(std::string key, std::string_view text,
                                         int pixelSize) const {
  Entry entry{std::move(key), nullptr, {}};
  std::string line(text);
  SdlSurfacePtr surface;
  if (TTF_SetFontSize(_font, pixelSize) == 0)
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(_font, line.c_str(), {255, 255, 255, 255}, 0));
  if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
  if (!entry.texture) {
    Log::Warning("SdlTextCache: cannot render \"" + line + "\": " + SDL_GetError());
    return entry;
  }
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.text = {entry.texture.get(), surface->w, surface->h};
  return entry;
}

void SdlTextCache::EvictBeyond(size_t count) {
  while (_entries.size() > count) {
    // The key lives in the entry, so the index goes first.
    _index.erase(_entries.back().key);
    _entries.pop_back();
  }
}

}  // namespace engine
