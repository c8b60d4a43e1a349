/*
 * Creates the consent object first, then the analytics logger, the crash reporter and the session
 * statistics, giving each its section of the settings.
 */
#include "game/ConsentBuilder.h"

#include "services/FirebaseCrashlytics.h"
#include "services/FirebaseLogger.h"
#include "services/GDPRConsent.h"
#include "services/StatisticsSender.h"

namespace {

// A component set up by `configure` before it wakes.
template <class T, class Configure>
void AddConfigured(engine::Engine& engine, const char* name, Configure configure) {
  engine::GameObject* object = engine.CreateGameObject(name);
  // Kept inactive so that the component does not wake inside AddComponent, before `configure` has
  // filled in its values.
  object->SetActive(false);
  configure(*object->AddComponent<T>());
  object->SetActive(true);
}

}  // namespace

void BuildConsent(engine::Engine& engine, const ConsentSectionSettings& settings) {
  AddConfigured<GDPRConsent>(engine, "GDPRConsent", [&](GDPRConsent& consent) {
    // Copies the settings base alone; the component's other members stay untouched.
    static_cast<GDPRConsentSettings&>(consent) = settings.consent;
  });
  AddConfigured<FirebaseLogger>(engine, "FirebaseLogger", [&](FirebaseLogger& logger) {
    static_cast<GdprDependAnalyticsSettings&>(logger) = settings.analytics;
    logger.isDependencyResolve = settings.analyticsWaitsForRemoteServices;
  });
  // Takes no settings, so it needs no inactive phase.
  engine.CreateGameObject("FirebaseCrashlytics")->AddComponent<FirebaseCrashlytics>();
  AddConfigured<StatisticsSender>(engine, "StatisticsSender", [&](StatisticsSender& statistics) {
    statistics.adddays = settings.statisticsAddDays;
  });
}
