#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/SdlDrawOp.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlOpPainter.h"
#include "platform/backend/sdl/SdlOverlayHoist.h"
#include "platform/backend/sdl/SdlPictureCache.h"
#include "platform/backend/sdl/SdlStaticLayer.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteShape.h"

namespace engine {

class Camera;
class SdlWindow;
class SpriteRenderer;

// Draws the frames of the current engine: the main camera's background, the underlays, every
// sprite renderer of RenderQueue back to front (its shape or painted picture, then its label, on
// its plate if it has one, centred on it or on the picture's label anchor), then the screen-space
// overlays (the HUD, popups, dialogs) in the order they were added.
//
// A frame is first recorded as steps (SdlDrawOp), then drawn into a texture of Input's screen
// size and shown, so the frame stays readable after it was presented (ReadFrame,
// SaveScreenshot); a software renderer whose output has that size draws onto its output, which
// stays readable. The HUD's steps that stay the same move in front of the sprites where nothing
// they pass touches them (SdlOverlayHoist), and the leading steps that stay the same from frame
// to frame come from the static layer (SdlStaticLayer) in one copy. The camera shows
// orthographicSize world units above and below its centre at any window size and as much to the
// sides as the aspect gives, so a resized window keeps the field's proportions.
//
// Overlays and the drawing helpers work in screen pixels with the origin at the bottom-left
// corner, the coordinates of Input, so what the HUD lays out is what its hit tests see:
//   renderer.AddOverlay([](engine::SdlRenderer2D& r) {
//     r.DrawShape(engine::SpriteShape::RoundedRect, {20, 20, 200, 60}, {0, 0, 0, 0.6f});
//     r.DrawText("Coins: 12", {120, 50}, 28, {1, 1, 1, 1});
//   });
class SdlRenderer2D {
 public:
  using Overlay = std::function<void(SdlRenderer2D&)>;

  // Draws into the window's renderer with its font; goes before the window does.
  explicit SdlRenderer2D(SdlWindow& window);
  // Draws with any renderer (a software one onto a surface in tests); borrows both.
  SdlRenderer2D(SDL_Renderer* renderer, TTF_Font* font);
  SdlRenderer2D(const SdlRenderer2D&) = delete;
  SdlRenderer2D& operator=(const SdlRenderer2D&) = delete;

  // Draws the frame and presents it; the draw phase of the engine's frame.
  void DrawFrame();
  // Runs after the scene in every frame until removed.
  EventToken AddOverlay(Overlay overlay) { return _overlays.Subscribe(std::move(overlay)); }
  void RemoveOverlay(EventToken token) { _overlays.Unsubscribe(token); }
  // Runs in every frame with a main camera, after its background and before its sprites (what
  // the camera shows behind the world: a backdrop canvas).
  EventToken AddUnderlay(Overlay underlay) { return _underlays.Subscribe(std::move(underlay)); }

  // Helpers for overlays, in screen pixels (bottom-left origin).
  void DrawRect(Rect rect, Color color);
  // A procedural shape filling the rectangle, turned counter-clockwise about its centre.
  void DrawShape(SpriteShape shape, Rect rect, Color color, float degrees = 0);
  // A painted picture stretched over the rectangle, tinted, turned like DrawShape; its texture
  // comes from the picture cache (painted now if it is not there yet).
  void DrawPicture(const Picture& picture, Rect rect, Color color, float degrees = 0);
  // The text with its box's pivot (0..1 each way, bottom-left (0, 0)) at `anchor`; height is
  // the font size in pixels. Line breaks start new lines.
  void DrawText(std::string_view text, Vec2 anchor, float height, Color color,
                Vec2 pivot = {0.5f, 0.5f});
  // The size of the box DrawText would fill.
  Vec2 MeasureText(std::string_view text, float height);
  // Limits drawing to the rectangle until ClearClip or the end of the frame (scroll views).
  void ClipTo(Rect rect);
  void ClearClip();

  // The last frame drawn, in pixels of Input's screen.
  int frameWidth() const { return _frameWidth; }
  int frameHeight() const { return _frameHeight; }
  // A copy of the last frame drawn (32-bit ARGB), or null with the reason logged.
  SdlSurfacePtr ReadFrame() const;
  SdlTextCache& texts() { return _texts; }
  SdlPictureCache& pictures() { return _pictures; }
  const SdlStaticLayer& staticLayer() const { return _still; }

 private:
  bool BeginFrame();
  // A software renderer whose output has the frame's size draws straight onto it, which stays
  // readable after it is shown: no copy of the frame is needed.
  bool DrawsOnOutput() const;
  void MakeFrame();
  // Where the frame is drawn: the frame texture, or the output itself (null).
  SDL_Texture* Target() const { return _direct ? nullptr : _frame.get(); }
  // The underlays and the sprites; returns where the sprites start.
  size_t RecordScene(const Camera& camera);
  void RecordSprite(const SpriteRenderer& sprite, const Camera& camera, float pixelsPerUnit);
  void Record(SdlDrawOp op);
  // A picture centred on a point of the frame (y down); half size in pixels.
  void RecordPicture(const Picture& picture, Vec2 centre, Vec2 half, float degrees, Color color);
  // A text of TextFor's size and scale centred on a point of the frame (y down).
  void RecordText(std::string_view text, int fontSize, float scale, Vec2 centre, Vec2 half,
                  float degrees, Color color);
  // Draws the recorded steps: the still ones from the static layer, the others one by one.
  void PaintFrame();
  // The font size in pixels of a text `height` pixels high, rendered at a nearby size step so
  // that a zooming camera does not render every label anew in each frame; scale is what brings
  // it to the height asked. Null when the text cannot be rendered.
  const SdlText* TextFor(std::string_view text, float height, int* fontSize, float* scale);
  void Present();
  // Frame coordinates (y down) of a screen point (y up).
  Vec2 ToFrame(Vec2 screen) const {
    return {screen.x, static_cast<float>(_frameHeight) - screen.y};
  }

  SDL_Renderer* _renderer;
  SdlTextCache _texts;
  SdlPictureCache _pictures;
  SdlOpPainter _painter;
  SdlStaticLayer _still;
  SdlTexturePtr _frame;
  int _frameWidth = 0, _frameHeight = 0;
  bool _direct = false;
  bool _drawn = false;
  Event<SdlRenderer2D&> _overlays;
  Event<SdlRenderer2D&> _underlays;
  // The steps of the frame being drawn, and whether a clip is in force after the last one.
  std::vector<SdlDrawOp> _ops;
  bool _clipOpen = false;
  SdlOverlayHoist _hoist;
};

}  // namespace engine
