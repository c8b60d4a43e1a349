#include "game/ConsentStateDump.h"

#include "platform/sdk/analytics/AnalyticsService.h"
#include "services/FirebaseLogger.h"
#include "services/GDPRConsent.h"

namespace {

using Json = nlohmann::ordered_json;

Json Answer(bool set, bool value) {
  return set ? Json(value) : Json(nullptr);
}

}  // namespace

nlohmann::ordered_json DumpConsent() {
  const GDPRConsent* consent = GDPRConsent::TryInstance();
  if (!consent) return Json{{"ads", nullptr}, {"analytics", nullptr}};
  return Json{
      {"ads", Answer(consent->_isConsentAdsSet(), consent->_isConsentAds())},
      {"analytics", Answer(consent->_isConsentAnalyticsSet(), consent->_isConsentAnalytics())}};
}

nlohmann::ordered_json DumpAnalytics() {
  const FirebaseLogger* logger = FirebaseLogger::TryInstance();
  return Json{{"queued", logger ? logger->queued() : 0},
              {"sent", logger ? logger->sent() : 0},
              {"usageAnalytics", analytics::UsageAnalytics::enabled}};
}
