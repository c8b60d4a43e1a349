#pragma once

#include "platform/engine/Math.h"

// The colours the window's own dialogs share: a light card, dark ink on it, grey buttons, and the
// dark veil over the game behind them (each dialog picks the veil's opacity).
namespace dialog_palette {

inline constexpr engine::Color kCard{0.96f, 0.96f, 0.98f, 1};
inline constexpr engine::Color kInk{0.12f, 0.14f, 0.2f, 1};
inline constexpr engine::Color kButton{0.8f, 0.82f, 0.86f, 1};

constexpr engine::Color Veil(float opacity) {
  return {0.02f, 0.02f, 0.05f, opacity};
}

}  // namespace dialog_palette
