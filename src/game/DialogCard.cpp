/*
 * Paints from back to front, veil, card, then title, since each call covers the last; a lineHeight
 * of 20 centres the title 30 below the card's top.
 */
#include "game/DialogCard.h"

#include "platform/backend/sdl/SdlRenderer2D.h"

void DrawDialogCard(engine::SdlRenderer2D& r, float w, float h, const DialogCard& dialog) {
  const engine::Rect& card = dialog.card;
  r.DrawRect({0, 0, w, h}, dialog_palette::Veil(dialog.veil));
  r.DrawShape(engine::SpriteShape::RoundedRect, card, dialog.color);
  r.DrawText(dialog.title,
             {card.x + card.width / 2, card.y + card.height - dialog.lineHeight * 1.5f},
             dialog.lineHeight * 1.4f, dialog.ink);
}
