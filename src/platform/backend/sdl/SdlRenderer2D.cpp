#include "platform/backend/sdl/SdlRenderer2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/sdl/SdlColor.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/ShapeOutline.h"
#include "platform/backend/sdl/UprightFill.h"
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

int FontSizeStep(float height) {
  int size = static_cast<int>(std::lround(height));
  if (size > kExactFontSizes)
    size = static_cast<int>(std::lround(height / kFontSizeStep)) * kFontSizeStep;
  return std::clamp(size, 1, kMaxFontSize);
}

}  // namespace

SdlRenderer2D::SdlRenderer2D(SdlWindow& window) : SdlRenderer2D(window.renderer(), window.font()) {}

SdlRenderer2D::SdlRenderer2D(SDL_Renderer* renderer, TTF_Font* font)
    : _renderer(renderer), _texts(renderer, font), _pictures(renderer) {}

void SdlRenderer2D::DrawFrame() {
  if (!BeginFrame()) return;
  const Camera* camera = Camera::main();
  SDL_Color background = ToSdlColor(camera ? camera->backgroundColor : kNoCameraBackground);
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(_renderer);
  if (camera) DrawScene(*camera);
  _overlays.Raise(*this);
  ClearClip();
  Present();
}

bool SdlRenderer2D::BeginFrame() {
  int width = std::max(1, Input::screenWidth()), height = std::max(1, Input::screenHeight());
  if (width != _frameWidth || height != _frameHeight) {
    // Pictures are painted afresh at the sizes of the new frame.
    _pictures.Clear();
    _frameWidth = width;
    _frameHeight = height;
    _frame.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height));
    if (!_frame)
      Log::Error("SdlRenderer2D: cannot make a " + std::to_string(width) + "x" +
                 std::to_string(height) + " frame: " + SDL_GetError());
    else
      SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
  }
  if (!_frame || SDL_SetRenderTarget(_renderer, _frame.get()) != 0) return false;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlRenderer2D::DrawScene(const Camera& camera) {
  _underlays.Raise(*this);
  if (camera.orthographicSize <= 0) return;
  float pixelsPerUnit = static_cast<float>(_frameHeight) / (2 * camera.orthographicSize);
  for (const SpriteRenderer* sprite : RenderQueue::Collect())
    DrawSprite(*sprite, camera, pixelsPerUnit);
}

void SdlRenderer2D::DrawSprite(const SpriteRenderer& sprite, const Camera& camera,
                               float pixelsPerUnit) {
  Rect bounds = sprite.bounds();
  Vec2 centre = ToFrame(camera.WorldToScreenPoint(bounds.center()).xy());
  float degrees = sprite.transform().rotation();
  Vec2 half{bounds.width * pixelsPerUnit / 2, bounds.height * pixelsPerUnit / 2};
  const Picture* picture = sprite.sprite.picture.get();
  Vec2 labelAt = centre;
  if (picture) {
    Color tint = sprite.color;
    tint.a *= sprite.sprite.color.a;
    CopyPicture(*picture, centre, half, degrees, tint);
    // The anchor turns with the picture; the frame's y points down.
    const Vec2 anchor{picture->labelAnchor().x * half.x, picture->labelAnchor().y * half.y};
    const float cosine = std::cos(degrees * kDeg2Rad), sine = std::sin(degrees * kDeg2Rad);
    labelAt = {centre.x + anchor.x * cosine - anchor.y * sine,
               centre.y - (anchor.x * sine + anchor.y * cosine)};
  } else {
    FillShape(sprite.sprite.shape, centre, half, degrees, sprite.drawColor());
  }
  if (sprite.label.empty()) return;
  if (sprite.labelPlate)
    CopyPicture(*sprite.labelPlate, labelAt, half * sprite.labelPlateSize, degrees,
                {1, 1, 1, sprite.drawLabelColor().a});
  float height = sprite.labelHeight * std::fabs(sprite.transform().lossyScale().y) * pixelsPerUnit;
  float scale = 1;
  if (const SdlText* text = TextFor(sprite.label, height, &scale))
    CopyText(*text, scale, labelAt, degrees, sprite.drawLabelColor());
}

void SdlRenderer2D::CopyPicture(const Picture& picture, Vec2 centre, Vec2 half, float degrees,
                                Color color) {
  if (color.a <= 0 || half.x <= 0 || half.y <= 0) return;
  if (const auto gradient = picture.verticalGradient(); gradient && degrees == 0) {
    FillGradient(*gradient, centre, half, color);
    return;
  }
  int side = 0;
  SDL_Texture* texture = _pictures.Get(picture, 2 * std::max(half.x, half.y), &side);
  if (!texture) return;
  SDL_Color c = ToSdlColor(color);
  SDL_FRect target{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
  // Within a pixel of its texture, a square picture is copied pixel for pixel on whole pixels.
  const float s = static_cast<float>(side);
  if (std::fabs(target.w - s) <= 1 && std::fabs(target.h - s) <= 1)
    target = {std::round(centre.x - s / 2), std::round(centre.y - s / 2), s, s};
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  Copy(texture, target, degrees);
}

void SdlRenderer2D::FillGradient(const Picture::VerticalGradient& gradient, Vec2 centre, Vec2 half,
                                 Color tint) {
  // Bands of a few rows, only those on the frame: as smooth as the texture, at the cost of a fill.
  constexpr float kBandRows = 3;
  const float top = centre.y - half.y, height = 2 * half.y;
  const float from = std::max(0.f, top);
  const float to = std::min(static_cast<float>(_frameHeight), top + height);
  for (float y = from; y < to; y += kBandRows) {
    const float t = std::clamp((y + kBandRows / 2 - top) / height, 0.f, 1.f);
    const Color row{
        (gradient.top.r + (gradient.bottom.r - gradient.top.r) * t) * tint.r,
        (gradient.top.g + (gradient.bottom.g - gradient.top.g) * t) * tint.g,
        (gradient.top.b + (gradient.bottom.b - gradient.top.b) * t) * tint.b,
        (gradient.top.a + (gradient.bottom.a - gradient.top.a) * t) * tint.a,
    };
    const SDL_Color c = ToSdlColor(row);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect band{centre.x - half.x, y, 2 * half.x, std::min(kBandRows, to - y)};
    SDL_RenderFillRectF(_renderer, &band);
  }
}

void SdlRenderer2D::Copy(SDL_Texture* texture, const SDL_FRect& target, float degrees) {
  // An upright copy takes the renderer's plain path: a turned one makes SDL's software renderer
  // turn a copy of the texture first.
  if (degrees == 0) {
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
    return;
  }
  // SDL turns clockwise on screen; the scene's angles are counter-clockwise.
  SDL_RenderCopyExF(_renderer, texture, nullptr, &target, -degrees, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer2D::FillShape(SpriteShape shape, Vec2 centre, Vec2 half, float degrees,
                              Color color) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdlColor(color);
  if (degrees == 0 && FillUpright(_renderer, shape, centre, half, c, _vertices, _indices)) return;
  std::vector<Vec2> points = ShapeOutline::Points(shape, half);
  if (points.size() < 3) return;
  float cosine = std::cos(degrees * kDeg2Rad), sine = std::sin(degrees * kDeg2Rad);
  _vertices.clear();
  _vertices.push_back({{centre.x, centre.y}, c, {}});
  for (Vec2 p : points) {
    // Turned with y up, then flipped into the frame's y-down pixels.
    Vec2 turned{p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
    _vertices.push_back({{centre.x + turned.x, centre.y - turned.y}, c, {}});
  }
  if (shape == SpriteShape::Star)
    FanIndices(static_cast<int>(points.size()));
  else
    StripIndices(static_cast<int>(points.size()));
  // An opaque shape needs no blending, which SDL's software renderer does pixel by pixel.
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                     _indices.data(), static_cast<int>(_indices.size()));
}

void SdlRenderer2D::FanIndices(int count) {
  _indices.clear();
  for (int i = 0; i < count; ++i) _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % count});
}

void SdlRenderer2D::StripIndices(int count) {
  // Outline points are vertices 1..count. Starting from the topmost, the strip goes back and
  // forth between the two sides: each triangle spans the shape's width over a short height, so
  // little of its bounding box lies outside it (SDL's software renderer tests every pixel of a
  // triangle's bounding box, which makes a fan from the centre many times slower).
  int top = 0;
  for (int i = 1; i < count; ++i)
    if (_vertices[1 + i].position.y < _vertices[1 + top].position.y) top = i;
  _indices.clear();
  int left = 0, right = 0;
  int previous = top, before = -1;
  for (int k = 1; k < count; ++k) {
    const int next = k % 2 == 1 ? (top + ++right) % count : (top - ++left + count) % count;
    if (before >= 0) _indices.insert(_indices.end(), {1 + before, 1 + previous, 1 + next});
    before = previous;
    previous = next;
  }
}

void SdlRenderer2D::DrawRect(Rect rect, Color color) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdlColor(color);
  SDL_FRect r{rect.x, static_cast<float>(_frameHeight) - rect.y - rect.height, rect.width,
              rect.height};
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectF(_renderer, &r);
}

void SdlRenderer2D::DrawShape(SpriteShape shape, Rect rect, Color color, float degrees) {
  FillShape(shape, ToFrame(rect.center()), {rect.width / 2, rect.height / 2}, degrees, color);
}

void SdlRenderer2D::DrawPicture(const Picture& picture, Rect rect, Color color, float degrees) {
  CopyPicture(picture, ToFrame(rect.center()), {rect.width / 2, rect.height / 2}, degrees, color);
}

void SdlRenderer2D::DrawText(std::string_view text, Vec2 anchor, float height, Color color,
                             Vec2 pivot) {
  float scale = 1;
  const SdlText* t = TextFor(text, height, &scale);
  if (!t) return;
  Vec2 size{static_cast<float>(t->width) * scale, static_cast<float>(t->height) * scale};
  Vec2 centre{anchor.x + (0.5f - pivot.x) * size.x, anchor.y + (0.5f - pivot.y) * size.y};
  CopyText(*t, scale, ToFrame(centre), 0, color);
}

Vec2 SdlRenderer2D::MeasureText(std::string_view text, float height) {
  float scale = 1;
  const SdlText* t = TextFor(text, height, &scale);
  if (!t) return {};
  return {static_cast<float>(t->width) * scale, static_cast<float>(t->height) * scale};
}

void SdlRenderer2D::ClipTo(Rect rect) {
  int left = static_cast<int>(std::floor(rect.x));
  int right = static_cast<int>(std::ceil(rect.x + rect.width));
  int top = static_cast<int>(std::floor(static_cast<float>(_frameHeight) - rect.y - rect.height));
  int bottom = static_cast<int>(std::ceil(static_cast<float>(_frameHeight) - rect.y));
  SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderer2D::ClearClip() {
  SDL_RenderSetClipRect(_renderer, nullptr);
}

const SdlText* SdlRenderer2D::TextFor(std::string_view text, float height, float* scale) {
  if (!(height >= 1)) return nullptr;
  int size = FontSizeStep(height);
  *scale = height / static_cast<float>(size);
  return _texts.Get(text, size);
}

void SdlRenderer2D::CopyText(const SdlText& text, float scale, Vec2 centre, float degrees,
                             Color color) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdlColor(color);
  float width = static_cast<float>(text.width) * scale;
  float height = static_cast<float>(text.height) * scale;
  SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
  SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(text.texture, c.a);
  Copy(text.texture, target, degrees);
}

void SdlRenderer2D::Present() {
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderCopy(_renderer, _frame.get(), nullptr, nullptr);
  SDL_RenderPresent(_renderer);
}

SdlSurfacePtr SdlRenderer2D::ReadFrame() const {
  if (!_frame) {
    Log::Error("SdlRenderer2D: no frame has been drawn yet");
    return nullptr;
  }
  SdlSurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, _frameWidth, _frameHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  bool read = surface && SDL_SetRenderTarget(_renderer, _frame.get()) == 0 &&
              SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
  SDL_SetRenderTarget(_renderer, previous);
  if (read) return surface;
  Log::Error(std::string("SdlRenderer2D: cannot read the frame: ") + SDL_GetError());
  return nullptr;
}

}  // namespace engine
