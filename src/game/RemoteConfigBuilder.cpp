/*
 * Creates the two remote-config objects, giving the initializer the service and the controller its
 * settings.
 */
#include "game/RemoteConfigBuilder.h"

#include <memory>

#include "services/FirebaseInitializer.h"
#include "services/FirebaseRemoteConfigController.h"

void BuildRemoteConfig(engine::Engine& engine, const RemoteConfigSettings& settings,
                       const std::string& source) {
  // A copy, because the scene's settings are const and the source is chosen per run.
  engine::RemoteConfigServiceSettings service = settings.service;
  service.source = source;
  engine.CreateGameObject("FirebaseInitializer")
      ->AddComponent<FirebaseInitializer>()
      ->SetService(std::make_shared<engine::RemoteConfigService>(std::move(service)));
  auto* controller = engine.CreateGameObject("FirebaseRemoteConfigController")
                         ->AddComponent<FirebaseRemoteConfigController>();
  // Assigns only the settings base of the controller, leaving its other state alone.
  static_cast<FirebaseRemoteConfigSettings&>(*controller) = settings.controller;
}
