#pragma once

#include "game/ConsentDialog.h"
#include "game/VeilScreen.h"
#include "platform/engine/Engine.h"

// The privacy question over the game in the window: while the consent plug-in asks, a clear
// full-screen graphic on the topmost canvas takes every tap (nothing reaches the game) and hands
// it to the dialog; OK with both choices made answers the plug-in.
class ConsentScreen : public VeilScreen {
 public:
  // Above the native dialogs' screen: the privacy question is drawn over them, so it takes the
  // taps first.
  static constexpr int kSortingOrder = 32769;

  static ConsentScreen* Create(engine::Engine& engine);
  // The screen of the window, or null.
  static const ConsentScreen* Current() { return _current.get(); }

  const ConsentDialog& dialog() const { return _dialog; }

 private:
  static inline engine::Ref<ConsentScreen> _current;
  bool Showing() const override;
  void OnClick(engine::Vec2 position) override;
  ConsentDialog _dialog;
};
