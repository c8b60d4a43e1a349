#pragma once

#include <string>

#include "core/UIPopup.h"
#include "platform/engine/Decimal.h"

// The popup that greets a returning player with the coins a world earned while they were away
// (already added to the world's coins when it is told).
class OfflineCoinsPopup : public UIPopup {
 public:
  PopupKind kind() const override { return PopupKind::OfflineEarning; }
  virtual void SetData(const engine::Decimal& coins, const std::string& world) = 0;
};
