/*
 * Takes snapshots of the rate-us flow and the log capture as JSON whose keys keep the order
 * written here. The two controllers may not exist yet, so they are looked up with TryInstance and
 * replaced by 0 or null; the services behind them are asked directly.
 */
#include "game/RateUsStateDump.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/sdk/logcapture/LogCapturePlugin.h"
#include "platform/sdk/review/StoreReview.h"
#include "services/LogSenderController.h"
#include "services/RateUsPopupController.h"

namespace {

using DumpJson = nlohmann::ordered_json;

// Whole milliseconds, never below 0: the same in every replay of a script, whatever the start time.
double SecondsToNextShow(const RateUsPopupController& rateUs) {
  engine::Engine* e = engine::Engine::Current();
  // Without a running engine there is no clock to measure against.
  if (!e) return 0;
  const double seconds = (rateUs.nextTimeShow - e->clock().UtcNow()).TotalSeconds();
  // 12.34567 seconds become 12.346, and a moment 3 seconds in the past becomes 0.
  return std::max(0.0, std::round(seconds * 1000) / 1000);
}

DumpJson Stars() {
  const auto& answer = review::StoreReview::Instance().lastAnswer();
  // A default-constructed value is JSON null, used both when there is no answer and when the
  // answer holds no stars.
  return answer && answer->stars ? DumpJson(*answer->stars) : DumpJson();
}

}  // namespace

DumpJson DumpRateUs() {
  const RateUsPopupController* rateUs = RateUsPopupController::TryInstance();
  return {{"asked", RateUsPopupController::isAlreadyRated()},
          {"counted", rateUs ? rateUs->EventsCounter() : 0},
          {"secondsToNextShow", rateUs ? DumpJson(SecondsToNextShow(*rateUs)) : DumpJson()},
          {"panelOpen", review::StoreReview::Instance().IsPanelOpen()},
          {"stars", Stars()}};
}

DumpJson DumpLogSender() {
  const logcapture::LogCapturePlugin& plugin = logcapture::LogCapturePlugin::Instance();
  const LogSenderController* sender = LogSenderController::TryInstance();
  return {{"running", plugin.IsRunning()},
          {"step", sender ? sender->step() : 0},
          {"lastCopy", plugin.lastCopy().empty() ? DumpJson() : DumpJson(plugin.lastCopy())}};
}
