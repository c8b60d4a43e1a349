/*
 * Paints the advertising layer from the SDK's current state, keeping nothing between frames.
 * Banners are drawn first and the full-screen ad after them, so the ad covers them. The ad's
 * geometry comes from LayoutHouseAd, which the tap handling also uses, so the drawn button and the
 * area that answers a tap agree.
 */
#include "game/HouseAdOverlay.h"

#include "game/DialogCard.h"
#include "game/DialogPalette.h"
#include "game/HouseAdLayout.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/input/Input.h"

namespace {

using engine::Rect;

// Centred in the box, half its height, smaller when it would not fit its width.
void DrawFittingText(engine::SdlRenderer2D& r, const std::string& text, Rect box,
                     engine::Color color) {
  // Text width is taken to grow in step with its height. In a box of 320 by 50 the height starts
  // at 25 and the limit is 288; text measured at 360 is drawn at 25 * 288 / 360 = 20.
  float height = box.height * 0.5f;
  const float width = r.MeasureText(text, height).x;
  if (width > box.width * 0.9f) height *= box.width * 0.9f / width;
  r.DrawText(text, box.center(), height, color);
}

void DrawBanners(engine::SdlRenderer2D& r, float w, float h) {
  const adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  for (const std::string& id : sdk.BannerIds()) {
    const adsdk::BannerState* banner = sdk.Banner(id);
    // The ids come from the SDK's own list, so the state is read without a null test. A banner
    // that is shown but not yet loaded leaves no strip.
    if (!banner->shown || !banner->loaded) continue;
    Rect strip = BannerStripRect(*banner, w, h, engine::Input::dpi());
    r.DrawRect(strip, {0.98f, 0.85f, 0.3f, 1});
    DrawFittingText(r, "Ad · Merge more, earn more!", strip, {0.15f, 0.1f, 0.05f, 1});
  }
}

void DrawAd(engine::SdlRenderer2D& r, const adsdk::FullscreenAd& ad, float w, float h) {
  const HouseAdLayout l = LayoutHouseAd(w, h);
  DrawDialogCard(r, w, h,
                 {.card = l.card,
                  .lineHeight = l.lineHeight,
                  .title = HouseAdKind(ad),
                  .veil = 0.92f,
                  .color = {0.2f, 0.35f, 0.75f, 1},
                  .ink = {1, 1, 1, 1}});
  const float centre = l.card.x + l.card.width / 2;
  r.DrawText("A house ad", {centre, l.card.y + l.card.height * 0.55f}, l.lineHeight,
             {0.85f, 0.9f, 1, 1});
  Rect track = l.progressTrack;
  r.DrawRect(track, {0.1f, 0.15f, 0.35f, 1});
  // An ad without a duration counts as finished and fills the track, which also avoids a division
  // by zero. After 6 of 30 seconds the share is 0.2.
  const double share = ad.durationSeconds > 0 ? ad.secondsShown / ad.durationSeconds : 1;
  r.DrawRect({track.x, track.y, track.width * static_cast<float>(share), track.height},
             {0.4f, 0.9f, 0.5f, 1});
  const int left = HouseAdSecondsLeft(ad);
  // At zero the countdown is left out, while the full track and the button stay.
  if (left > 0)
    r.DrawText(std::to_string(left) + " s", {centre, track.y + track.height + l.lineHeight},
               l.lineHeight * 0.9f, {1, 1, 1, 1});
  r.DrawShape(engine::SpriteShape::RoundedRect, l.button, {0.95f, 0.95f, 0.98f, 1});
  r.DrawText(HouseAdButtonText(ad), l.button.center(), l.lineHeight, {0.1f, 0.15f, 0.35f, 1});
}

}  // namespace

void DrawHouseAdOverlay(engine::SdlRenderer2D& renderer) {
  const float w = static_cast<float>(engine::Input::screenWidth());
  const float h = static_cast<float>(engine::Input::screenHeight());
  DrawBanners(renderer, w, h);
  if (const adsdk::FullscreenAd* ad = adsdk::AdSdk::Instance().AdInFront())
    DrawAd(renderer, *ad, w, h);
}
