#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backend/sdl/SdlHandles.h"

namespace engine {

// A line of text rendered once: white letters on a clear background, tinted when drawn.
struct SdlText {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Rendered texts by text and font size, so a label that stays the same is not rendered again
// every frame. Colour is left out of the key: texts are white and drawing tints them. When full,
// the text used least recently goes first.
class SdlTextCache {
 public:
  static constexpr size_t kDefaultCapacity = 256;

  // Borrows the renderer and the font; both must outlive the cache.
  SdlTextCache(SDL_Renderer* renderer, TTF_Font* font, size_t capacity = kDefaultCapacity);

  // The text at this font size in pixels, rendered on first use; null for an empty text or one
  // the font cannot render (logged once). Valid until the next call.
  const SdlText* Get(std::string_view text, int pixelSize);
  size_t size() const { return _entries.size(); }
  size_t capacity() const { return _capacity; }

 private:
  struct Entry {
    std::string key;
    SdlTexturePtr texture;
    SdlText text;
  };
  using List = std::list<Entry>;

  Entry Render(std::string key, std::string_view text, int pixelSize) const;
  void EvictBeyond(size_t count);

  SDL_Renderer* _renderer;
  TTF_Font* _font;
  size_t _capacity;
  List _entries;  // most recently used first
  std::unordered_map<std::string, List::iterator> _index;
};

}  // namespace engine
