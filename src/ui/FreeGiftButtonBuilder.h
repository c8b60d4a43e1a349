#pragma once

#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

class FreeGiftButton;

// The button "Gift" in the bottom bar, between the shop and the autoplay panel: "FREE" while the
// gift is available, the countdown while it is locked.
FreeGiftButton* BuildFreeGiftButton(UiFactory& ui, engine::GameObject* bar);
