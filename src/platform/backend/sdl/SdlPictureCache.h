#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"

namespace engine {

class Picture;

// A picture painted at one size: its texture, its pixels as 32-bit ARGB with premultiplied
// alpha (side x side, rows top first) for the copies SDL would turn slowly, and the box of its
// pixels that are not clear.
struct SdlPaintedPicture {
  SdlTexturePtr texture;
  int side = 0;
  std::vector<uint32_t> premultiplied;
  SDL_Rect visible{};
};

// Painted pictures as textures, by picture key and pixel size, so each is painted once per size
// and not per frame. A picture is painted at the whole size it is first wanted at (SideFor), so
// at rest it is copied pixel for pixel, the fastest copy SDL's software renderer has; a texture
// already painted serves any size from a little below it to a third above (kReuse...), so a
// picture that grows in a pop or a camera that zooms a little paints nothing new, scaled with
// linear filtering; a picture wanted larger than kMaxPixels gets the kMaxPixels texture, stretched.
// Clear() forgets them all (a resized window paints afresh at its sizes).
// When full, the texture used least recently goes.
class SdlPictureCache {
 public:
  static constexpr size_t kDefaultCapacity = 512;
  static constexpr int kMinPixels = 4;
  static constexpr int kMaxPixels = 1024;
  // An existing texture serves a wanted size from kReuseBelow to kReuseAbove times its own.
  static constexpr float kReuseBelow = 0.6f;
  static constexpr float kReuseAbove = 1.35f;

  // Borrows the renderer, which must outlive the cache.
  explicit SdlPictureCache(SDL_Renderer* renderer, size_t capacity = kDefaultCapacity);

  // A texture of the picture that serves `pixels` (its larger side), painted on first use; null
  // when the texture cannot be made (logged once per key and size). `side` is the texture's.
  SDL_Texture* Get(const Picture& picture, float pixels, int* side = nullptr);
  // The same as a shared painting, which stays valid while held even once the cache lets it go
  // (a frame's recorded steps hold theirs until drawn); null when the texture cannot be made.
  std::shared_ptr<const SdlPaintedPicture> Find(const Picture& picture, float pixels);
  // The texture side painted for a wanted size: the whole pixels that hold it, within limits.
  static int SideFor(float pixels);
  void Clear();
  // How many textures were painted since the cache was made.
  int paintedCount() const { return _painted; }
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    std::string key;
    int side = 0;
    std::shared_ptr<const SdlPaintedPicture> painted;
  };
  using List = std::list<Entry>;

  std::shared_ptr<const SdlPaintedPicture> Paint(const Picture& picture, int side);
  // The picture's cached entry that best serves `pixels`: the smallest side at least that large,
  // else the largest below it; end() when none serves.
  List::iterator Best(const std::string& key, float pixels);
  void EvictLeastRecent();

  SDL_Renderer* _renderer;
  size_t _capacity;
  int _painted = 0;
  List _entries;  // most recently used first
  // The entries of each picture key, one per side painted.
  std::unordered_map<std::string, std::vector<List::iterator>> _index;
};

}  // namespace engine
