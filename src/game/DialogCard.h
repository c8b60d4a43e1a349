#pragma once

#include <string>

#include "game/DialogPalette.h"
#include "platform/engine/Math.h"

namespace engine {
class SdlRenderer2D;
}

// How each of the window's dialogs opens: the game behind it veiled, a rounded card, and the
// card's title centred one and a half lines below its top, at 1.4 lines high.
struct DialogCard {
  engine::Rect card;
  float lineHeight = 0;
  std::string title;
  float veil = 0.7f;  // the veil's opacity
  engine::Color color = dialog_palette::kCard;
  engine::Color ink = dialog_palette::kInk;
};

// Draws the veil over the whole w x h frame, then the card and its title.
void DrawDialogCard(engine::SdlRenderer2D& r, float w, float h, const DialogCard& dialog);
