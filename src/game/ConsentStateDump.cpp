/*
 * Reads the consent and analytics singletons into small JSON objects, with a fallback for when one
 * does not exist yet, so a dump has the same keys at any time.
 */
#include "game/ConsentStateDump.h"

#include "platform/sdk/analytics/AnalyticsService.h"
#include "services/FirebaseLogger.h"
#include "services/GDPRConsent.h"

namespace {

// With set false the value is ignored and null comes out, so an unanswered question cannot be
// mistaken for a refusal.
nlohmann::ordered_json Answer(bool set, bool value) {
  return set ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

nlohmann::ordered_json DumpConsent() {
  const GDPRConsent* consent = GDPRConsent::TryInstance();
  if (!consent) return nlohmann::ordered_json{{"ads", nullptr}, {"analytics", nullptr}};
  return nlohmann::ordered_json{
      {"ads", Answer(consent->_isConsentAdsSet(), consent->_isConsentAds())},
      {"analytics", Answer(consent->_isConsentAnalyticsSet(), consent->_isConsentAnalytics())}};
}

nlohmann::ordered_json DumpAnalytics() {
  const FirebaseLogger* logger = FirebaseLogger::TryInstance();
  return nlohmann::ordered_json{{"queued", logger ? logger->queued() : 0},
                                {"sent", logger ? logger->sent() : 0},
                                {"usageAnalytics", analytics::UsageAnalytics::enabled}};
}
