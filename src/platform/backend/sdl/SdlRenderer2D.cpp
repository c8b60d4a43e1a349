/*
 * Draws a frame in two stages: scene and overlays are first recorded as steps in frame pixels (y
 * down), then reordered and painted. DrawFrame runs it all: BeginFrame settles the target, the
 * underlay handlers, sprites and overlay handlers append steps through Record, PaintFrame paints
 * those the still layer has not restored, and Present shows the result. The Draw and Clip calls
 * only append, so they count when made by handlers during DrawFrame; steps added between frames
 * are dropped when the next one starts. Their rectangles have y up and are flipped as they are
 * recorded.
 */
#include "platform/backend/sdl/SdlRenderer2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/backend/sdl/SdlOverlayHoist.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// Texts are rendered at whole sizes up to this one, then in steps of kFontSizeStep, and never
// larger than kMaxFontSize (bigger texts are scaled up).
constexpr int kExactFontSizes = 24;
constexpr int kFontSizeStep = 4;
constexpr int kMaxFontSize = 192;
// What is drawn behind the scene when there is no main camera.
constexpr Color kNoCameraBackground{0, 0, 0, 1};

Vec2 HalfSize(const SdlText& text, float scale) {
  return {static_cast<float>(text.width) * scale / 2, static_cast<float>(text.height) * scale / 2};
}

// Steps keep a growing text from needing a new rendering at every size: 24 stays 24, 27 gives 28,
// 30 gives 32, and 500 is held at 192.
int FontSizeStep(float height) {
  int size = static_cast<int>(std::lround(height));
  if (size > kExactFontSizes)
    size = static_cast<int>(std::lround(height / kFontSizeStep)) * kFontSizeStep;
  return std::clamp(size, 1, kMaxFontSize);
}

}  // namespace

SdlRenderer2D::SdlRenderer2D(SdlWindow& window) : SdlRenderer2D(window.renderer(), window.font()) {}

SdlRenderer2D::SdlRenderer2D(SDL_Renderer* renderer, TTF_Font* font)
    : _renderer(renderer),
      _texts(renderer, font),
      _pictures(renderer),
      _painter(renderer, _texts),
      _still(renderer) {}

// Without a camera there are no underlays or sprites, and sceneStart equals overlayStart, so the
// hoist sees an empty scene.
void SdlRenderer2D::DrawFrame() {
  if (!BeginFrame()) return;
  _ops.clear();
  _clipOpen = false;
  const Camera* camera = Camera::main();
  Record({.kind = SdlDrawOp::Kind::Clear,
          .color = camera ? camera->backgroundColor : kNoCameraBackground});
  size_t sceneStart = _ops.size();
  if (camera) sceneStart = RecordScene(*camera);
  const size_t overlayStart = _ops.size();
  _overlays.Raise(*this);
  // Closes a clip that a handler left open, while the list can still take the step.
  ClearClip();
  _hoist.Reorder(_ops, sceneStart, overlayStart);
  PaintFrame();
  Present();
}

bool SdlRenderer2D::BeginFrame() {
  // At least one pixel each way, as a texture cannot have an empty side.
  int width = std::max(1, Input::screenWidth()), height = std::max(1, Input::screenHeight());
  const bool resized = width != _frameWidth || height != _frameHeight;
  if (resized) {
    // Pictures are painted afresh at the sizes of the new frame.
    _pictures.Clear();
    _still.Clear();
    _frameWidth = width;
    _frameHeight = height;
    _frame.reset();
  }
  _direct = DrawsOnOutput();
  // The _drawn case covers an output that stops matching the frame after direct frames. Until a
  // first frame has been drawn, a texture that could not be made is not tried again before the
  // size changes.
  if (!_direct && !_frame && (resized || _drawn)) MakeFrame();
  if (!_direct && !_frame) return false;
  if (SDL_SetRenderTarget(_renderer, Target()) != 0) return false;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  return true;
}

// Direct drawing saves the full-frame copy in Present, but needs an output of exactly the frame's
// size, since nothing scales it afterwards.
bool SdlRenderer2D::DrawsOnOutput() const {
  SDL_RendererInfo info{};
  int width = 0, height = 0;
  return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
         SDL_GetRendererOutputSize(_renderer, &width, &height) == 0 && width == _frameWidth &&
         height == _frameHeight;
}

// Blending is off on the frame texture, so Present's copy replaces the output's pixels whatever
// alpha the frame holds.
void SdlRenderer2D::MakeFrame() {
  _frame.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 _frameWidth, _frameHeight));
  if (!_frame)
    Log::Error("SdlRenderer2D: cannot make a " + std::to_string(_frameWidth) + "x" +
               std::to_string(_frameHeight) + " frame: " + SDL_GetError());
  else
    SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
}

void SdlRenderer2D::PaintFrame() {
  _painter.SetTargetSize(_frameWidth, _frameHeight);
  // Restore returns how many leading steps are already on the target; painting goes on from there,
  // in order.
  const size_t still = _still.Restore(_ops, Target(), _frameWidth, _frameHeight, _painter);
  for (size_t i = still; i < _ops.size(); ++i) _painter.Paint(_ops[i]);
  // Leaves no clip on the target, whatever step was painted last.
  SDL_RenderSetClipRect(_renderer, nullptr);
  _still.EndFrame(_ops);
}

// The flag is updated before it is stored, so a Clip step counts as inside its clip and an Unclip
// step as outside. The hoist relies on these flags to leave clipped steps in place.
void SdlRenderer2D::Record(SdlDrawOp op) {
  if (op.kind == SdlDrawOp::Kind::Clip) _clipOpen = true;
  if (op.kind == SdlDrawOp::Kind::Unclip) _clipOpen = false;
  op.clipOpen = _clipOpen;
  _ops.push_back(std::move(op));
}

// Returns the index of the first sprite step, which is also the end of the underlays; the hoist
// inserts moved steps there.
size_t SdlRenderer2D::RecordScene(const Camera& camera) {
  _underlays.Raise(*this);
  const size_t sprites = _ops.size();
  if (camera.orthographicSize <= 0) return sprites;
  // The orthographic size is half the visible height: 720 rows at size 5 give 72 pixels per unit.
  float pixelsPerUnit = static_cast<float>(_frameHeight) / (2 * camera.orthographicSize);
  for (const SpriteRenderer* sprite : RenderQueue::Collect())
    RecordSprite(*sprite, camera, pixelsPerUnit);
  return sprites;
}

void SdlRenderer2D::RecordSprite(const SpriteRenderer& sprite, const Camera& camera,
                                 float pixelsPerUnit) {
  Rect bounds = sprite.bounds();
  Vec2 centre = ToFrame(camera.WorldToScreenPoint(bounds.center()).xy());
  float degrees = sprite.transform().rotation();
  Vec2 half{bounds.width * pixelsPerUnit / 2, bounds.height * pixelsPerUnit / 2};
  const Picture* picture = sprite.sprite.picture.get();
  Vec2 labelAt = centre;
  if (picture) {
    Color tint = sprite.color;
    // For a picture only the alpha of the sprite's own colour counts, so 0.5 on both gives 0.25;
    // its red, green and blue are left out.
    tint.a *= sprite.sprite.color.a;
    RecordPicture(*picture, centre, half, degrees, tint);
    // The anchor turns with the picture; the frame's y points down.
    const Vec2 anchor{picture->labelAnchor().x * half.x, picture->labelAnchor().y * half.y};
    // With half size (10, 20), anchor (0, 1) and 90 degrees, the label lands 20 pixels left of the
    // centre: the top edge has turned counter-clockwise.
    const float cosine = std::cos(degrees * kDeg2Rad), sine = std::sin(degrees * kDeg2Rad);
    labelAt = {centre.x + anchor.x * cosine - anchor.y * sine,
               centre.y - (anchor.x * sine + anchor.y * cosine)};
  } else {
    Record({.kind = SdlDrawOp::Kind::Shape,
            .shape = sprite.sprite.shape,
            .at = centre,
            .size = half,
            .degrees = degrees,
            .color = sprite.drawColor()});
  }
  // No label text means no plate either.
  if (sprite.label.empty()) return;
  if (sprite.labelPlate)
    RecordPicture(*sprite.labelPlate, labelAt, half * sprite.labelPlateSize, degrees,
                  {1, 1, 1, sprite.drawLabelColor().a});
  // The absolute scale keeps the height positive for a sprite mirrored top to bottom.
  float height = sprite.labelHeight * std::fabs(sprite.transform().lossyScale().y) * pixelsPerUnit;
  int fontSize = 0;
  float scale = 1;
  // The plate is already recorded and so lies behind the text; it stays even when the text cannot
  // be had.
  if (const SdlText* text = TextFor(sprite.label, height, &fontSize, &scale))
    RecordText(sprite.label, fontSize, scale, labelAt, HalfSize(*text, scale), degrees,
               sprite.drawLabelColor());
}

void SdlRenderer2D::RecordPicture(const Picture& picture, Vec2 centre, Vec2 half, float degrees,
                                  Color color) {
  if (color.a <= 0 || half.x <= 0 || half.y <= 0) return;
  // A gradient at rest needs no texture. A turned one is painted through the cache like other
  // pictures, because the Gradient step carries no angle.
  if (const auto gradient = picture.verticalGradient(); gradient && degrees == 0) {
    Record({.kind = SdlDrawOp::Kind::Gradient,
            .at = centre,
            .size = half,
            .color = color,
            .top = gradient->top,
            .bottom = gradient->bottom});
    return;
  }
  // Painted now, so the steps need the picture no longer.
  Record({.kind = SdlDrawOp::Kind::Picture,
          .at = centre,
          .size = half,
          .degrees = degrees,
          .color = color,
          .painted = _pictures.Find(picture, 2 * std::max(half.x, half.y))});
}

// The step takes its own copy of the text, since it is painted later, when the caller's view may
// have ended.
void SdlRenderer2D::RecordText(std::string_view text, int fontSize, float scale, Vec2 centre,
                               Vec2 half, float degrees, Color color) {
  Record({.kind = SdlDrawOp::Kind::Text,
          .at = centre,
          .size = half,
          .degrees = degrees,
          .color = color,
          .text = std::string(text),
          .fontSize = fontSize,
          .scale = scale});
}

// A Rect step holds its top-left corner and full size, where shapes, pictures and texts hold
// centre and half size. In a frame 600 high, y 10 and height 50 give a top of 540.
void SdlRenderer2D::DrawRect(Rect rect, Color color) {
  Record({.kind = SdlDrawOp::Kind::Rect,
          .at = {rect.x, static_cast<float>(_frameHeight) - rect.y - rect.height},
          .size = {rect.width, rect.height},
          .color = color});
}

void SdlRenderer2D::DrawShape(SpriteShape shape, Rect rect, Color color, float degrees) {
  Record({.kind = SdlDrawOp::Kind::Shape,
          .shape = shape,
          .at = ToFrame(rect.center()),
          .size = {rect.width / 2, rect.height / 2},
          .degrees = degrees,
          .color = color});
}

void SdlRenderer2D::DrawPicture(const Picture& picture, Rect rect, Color color, float degrees) {
  RecordPicture(picture, ToFrame(rect.center()), {rect.width / 2, rect.height / 2}, degrees, color);
}

// The pivot is the point of the text that sits on the anchor: with a half width of 40, pivot x 0
// puts the centre 40 to the right, 0.5 on the anchor and 1 at 40 to the left. This is worked out
// with y up and flipped last.
void SdlRenderer2D::DrawText(std::string_view text, Vec2 anchor, float height, Color color,
                             Vec2 pivot) {
  int fontSize = 0;
  float scale = 1;
  const SdlText* t = TextFor(text, height, &fontSize, &scale);
  if (!t) return;
  const Vec2 half = HalfSize(*t, scale);
  Vec2 centre{anchor.x + (1 - 2 * pivot.x) * half.x, anchor.y + (1 - 2 * pivot.y) * half.y};
  RecordText(text, fontSize, scale, ToFrame(centre), half, 0, color);
}

// Goes through TextFor like DrawText, so the measured size is the drawn one; zero when there is no
// text to draw.
Vec2 SdlRenderer2D::MeasureText(std::string_view text, float height) {
  int fontSize = 0;
  float scale = 1;
  const SdlText* t = TextFor(text, height, &fontSize, &scale);
  return t ? HalfSize(*t, scale) * 2 : Vec2{};
}

// Edges round outwards so that no partly covered pixel is lost: x 10.4 with width 20.2 clips from
// 10 to 31.
void SdlRenderer2D::ClipTo(Rect rect) {
  float left = std::floor(rect.x);
  float right = std::ceil(rect.x + rect.width);
  float top = std::floor(static_cast<float>(_frameHeight) - rect.y - rect.height);
  float bottom = std::ceil(static_cast<float>(_frameHeight) - rect.y);
  Record({.kind = SdlDrawOp::Kind::Clip,
          .at = {left, top},
          .size = {std::max(0.f, right - left), std::max(0.f, bottom - top)}});
}

// Clips do not nest here: one flag tracks them, so a single Unclip ends however many were set.
void SdlRenderer2D::ClearClip() {
  if (_clipOpen) Record({.kind = SdlDrawOp::Kind::Unclip});
}

// A height of 30 gives font size 32 and scale 0.9375. Both outputs stay untouched when the height
// is refused.
const SdlText* SdlRenderer2D::TextFor(std::string_view text, float height, int* fontSize,
                                      float* scale) {
  // Written as a negation so that NaN is refused along with heights under one pixel.
  if (!(height >= 1)) return nullptr;
  *fontSize = FontSizeStep(height);
  *scale = height / static_cast<float>(*fontSize);
  return _texts.Get(text, *fontSize);
}

void SdlRenderer2D::Present() {
  // The output must be the target again before the frame texture can be copied to it and shown.
  SDL_SetRenderTarget(_renderer, nullptr);
  if (!_direct) SDL_RenderCopy(_renderer, _frame.get(), nullptr, nullptr);
  SDL_RenderPresent(_renderer);
  _drawn = true;
}

SdlSurfacePtr SdlRenderer2D::ReadFrame() const {
  if (!_drawn || (!_direct && !_frame)) {
    Log::Error("SdlRenderer2D: no frame has been drawn yet");
    return nullptr;
  }
  SdlSurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, _frameWidth, _frameHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  bool read = surface && SDL_SetRenderTarget(_renderer, Target()) == 0 &&
              SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
  // The earlier target comes back whether or not the read worked, so reading does not disturb
  // later drawing.
  SDL_SetRenderTarget(_renderer, previous);
  if (read) return surface;
  Log::Error(std::string("SdlRenderer2D: cannot read the frame: ") + SDL_GetError());
  return nullptr;
}

}  // namespace engine
