/*
 * Draws the interface from lists of draw commands, in the order of each list, so later commands
 * cover earlier ones. The underlay takes the list built for the main camera; the overlay takes the
 * list built without a camera and then adds the native dialog. Both go through DrawCommand, which
 * sets the clip for one command and clears it again.
 */
#include "game/UiOverlay.h"

#include "game/DialogPalette.h"
#include "game/NativeDialogLayout.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/ui/UIDrawList.h"

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::Vec2;

// Where in its rectangle a text of this alignment sits, as the text box's pivot.
Vec2 PivotOf(TextAnchor a) {
  // The alignments count row by row from the top left, three to a row, so this relies on the order
  // of the enum. Value 5 is column 2 of row 1 and gives {1, 0.5}, the middle of the right edge;
  // value 0 gives {0, 1}, as y grows upwards.
  int i = static_cast<int>(a);
  return {0.5f * static_cast<float>(i % 3), 1.f - 0.5f * static_cast<float>(i / 3)};
}

void DrawImage(engine::SdlRenderer2D& r, const engine::UIDrawCommand& c) {
  if (c.picture)
    r.DrawPicture(*c.picture, c.rect, c.color, c.rotation);
  else
    r.DrawShape(c.shape, c.rect, c.color, c.rotation);
}

void DrawCommand(engine::SdlRenderer2D& r, const engine::UIDrawCommand& c) {
  if (c.clipped) r.ClipTo(c.clip);
  if (c.kind == engine::UIDrawCommand::Kind::Text) {
    Vec2 pivot = PivotOf(c.alignment);
    // The same pivot picks the point in the rectangle and the point of the text that is put there:
    // right-aligned text in a rectangle from x 20 to 120 ends at 120.
    r.DrawText(c.text, {c.rect.x + c.rect.width * pivot.x, c.rect.y + c.rect.height * pivot.y},
               c.fontSize, c.color, pivot);
  } else if (c.fillMethod == engine::FillMethod::Horizontal ||
             c.fillMethod == engine::FillMethod::Vertical) {
    // A partly filled image is drawn whole and cut off at fillRect, so a half-full bar shows half
    // of its picture instead of a squeezed one.
    r.ClipTo(c.fillRect);
    DrawImage(r, c);
  } else {
    DrawImage(r, c);
  }
  // Without this the clip of one command would also cut the next.
  r.ClearClip();
}

// A native dialog: a dark veil, a box with the title and message, and its buttons in a row.
void DrawDialog(engine::SdlRenderer2D& r, const engine::NativeDialog& dialog) {
  float w = static_cast<float>(engine::Input::screenWidth());
  float h = static_cast<float>(engine::Input::screenHeight());
  // The veil comes first, so it darkens the game but not the box drawn after it.
  r.DrawRect({0, 0, w, h}, {0, 0, 0, 0.55f});
  const NativeDialogLayout layout = LayoutNativeDialog(w, h, dialog.buttons.size());
  const Rect& box = layout.box;
  r.DrawShape(engine::SpriteShape::RoundedRect, box, dialog_palette::kCard);
  const float line = layout.line;
  r.DrawText(dialog.title, {box.x + box.width / 2, box.y + box.height - line * 1.2f}, line * 1.1f,
             {0.1f, 0.1f, 0.15f, 1});
  r.DrawText(dialog.message, {box.x + box.width / 2, box.y + box.height * 0.55f}, line * 0.8f,
             {0.2f, 0.2f, 0.25f, 1});
  // The loop runs over the layout's rectangles and uses the same index for the labels, so the
  // layout must not return more rectangles than the button count it was given.
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    const Rect& button = layout.buttons[i];
    r.DrawShape(engine::SpriteShape::RoundedRect, button, {0.25f, 0.5f, 0.9f, 1});
    r.DrawText(dialog.buttons[i], {button.x + button.width / 2, button.y + button.height / 2},
               line * 0.8f, {1, 1, 1, 1});
  }
}

}  // namespace

void DrawUiUnderlay(engine::SdlRenderer2D& renderer) {
  // Without a main camera nothing is drawn here.
  if (const engine::Camera* camera = engine::Camera::main())
    for (const engine::UIDrawCommand& c : engine::UIDrawList::Build(camera))
      DrawCommand(renderer, c);
}

void DrawUiOverlay(engine::SdlRenderer2D& renderer) {
  for (const engine::UIDrawCommand& c : engine::UIDrawList::Build()) DrawCommand(renderer, c);
  // Drawn last, so the dialog lies over the HUD and the popups.
  if (const engine::NativeDialog* dialog = engine::NativeDialogs::Current())
    DrawDialog(renderer, *dialog);
}
