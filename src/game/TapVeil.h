#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

// A root object `name` with a canvas of `sortingOrder` and, below it, "Veil": a clear graphic
// over the whole screen that takes every tap while active (inactive as made). The screen that
// owns it sits on the root and shows the veil while it needs the pointer.
engine::GameObject* CreateTapVeil(engine::Engine& engine, const char* name, int sortingOrder);
