#pragma once

namespace AdNetworks {

// The pacing rule of an interstitial unit: whether an ad may show now, and the note that one did.
// A unit without a rule shows whenever asked.
class AdIntervalRule {
 public:
  virtual ~AdIntervalRule() = default;
  virtual bool isAdsAllowed() const = 0;
  virtual float DelayCurrent() const = 0;
  virtual void SetAdsShowed() = 0;
};

}  // namespace AdNetworks
