#pragma once

#include "ads/AdUnit.h"

namespace AdNetworks {

enum class Position : int32_t { Top = 0, Bottom = 1 };

struct BannerAdUnitSettings : AdUnitSettings {
  Position adPosition = Position::Bottom;
  bool isShowOnLoad = false;  // show as soon as the unit is initialised
};

// A strip at the top or bottom edge, which can be hidden (back to loaded).
class BannerAdUnit : public AdUnit {
 public:
  BannerAdUnit() = default;
  explicit BannerAdUnit(const BannerAdUnitSettings& settings)
      : AdUnit(settings), adPosition(settings.adPosition), isShowOnLoad(settings.isShowOnLoad) {}

  void Initialize(bool consent, AdNetworksManager* caller) override;
  virtual void Hide();

  Position adPosition = Position::Bottom;

 protected:
  void _ShowAds() override;

 private:
  bool isShowOnLoad = false;
};

}  // namespace AdNetworks
