/*
 * Connects log capture to the data folder and the log sender to the scene.
 */
#include "game/LogCaptureSetup.h"

#include "BuildSettings.h"
#include "platform/engine/LogSecrets.h"
#include "platform/sdk/logcapture/LogCapturePlugin.h"

void SetUpLogCapture(const std::string& dataFolder) {
  logcapture::LogCapturePlugin::Instance().Configure(dataFolder);
}

void BuildLogSender(engine::Engine& engine, const SceneSettings& scene) {
  // The secrets are registered before the sender wakes and its log service starts.
  engine::LogSecrets::Add(scene.consent.consent.publisherID);
  engine::LogSecrets::Add(scene.ads.manager.maxSdkKey);
  engine::LogSecrets::Add(build_settings::kPassDefault);
  engine::GameObject* object = engine.CreateGameObject("LogSenderController");
  // Kept inactive while the settings are copied into the component's settings base, so it wakes
  // with them in place.
  object->SetActive(false);
  static_cast<LogSenderSettings&>(*object->AddComponent<LogSenderController>()) = scene.logSender;
  object->SetActive(true);
}
