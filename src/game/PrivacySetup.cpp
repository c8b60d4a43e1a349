/*
 * Points consent and analytics at their files in the data folder, passing empty paths when there
 * is none.
 */
#include "game/PrivacySetup.h"

#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "platform/sdk/consent/ConsentStore.h"

void SetUpPrivacy(const GameOptions& options, const std::string& dataFolder) {
  const std::string choiceFile =
      dataFolder.empty() ? "" : dataFolder + "/" + consent::ConsentStore::kFileName;
  // Must come before Configure, which is given the same file, or the old choice could still be
  // picked up.
  if (options.resetConsent && !choiceFile.empty()) consent::ConsentStore::Forget(choiceFile);
  consent::ConsentPlugin::Instance().Configure(choiceFile, options.consent);
  analytics::AnalyticsService::Instance().Open(
      dataFolder.empty() ? "" : dataFolder + "/" + analytics::AnalyticsService::kFileName);
}
