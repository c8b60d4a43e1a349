#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdk/remote/RemoteConfigService.h"
#include "services/FirebaseInitializer.h"
#include "services/FirebaseRemoteConfigController.h"
#include "support/TestEngine.h"

namespace testing_support {

// The two remote-configuration components on one stepped service: what a frame asks of the
// service runs at the frame's end, as in a scripted run, so the tests count frames exactly.
class RemoteConfigFixture : public EngineTest {
 protected:
  static constexpr std::chrono::seconds kBound{20};

  void Build(engine::RemoteConfigServiceSettings settings,
             FirebaseRemoteConfigSettings scene = {}) {
    service = std::make_shared<engine::RemoteConfigService>(std::move(settings));
    service->SetStepped(true);
    initializer =
        engine.CreateGameObject("FirebaseInitializer")->AddComponent<FirebaseInitializer>();
    initializer->SetService(service);
    controller = engine.CreateGameObject("FirebaseRemoteConfigController")
                     ->AddComponent<FirebaseRemoteConfigController>();
    static_cast<FirebaseRemoteConfigSettings&>(*controller) = scene;
  }
  // A service reading this document from a file.
  engine::RemoteConfigServiceSettings Document(const std::string& json) {
    const std::string path = folder.path() + "/remote-config.json";
    std::ofstream(path) << json;
    engine::RemoteConfigServiceSettings settings;
    settings.source = path;
    return settings;
  }
  // Frames of dt, each followed by the service's work.
  void Frames(int count, float dt = 1.f / 60.f) {
    for (int i = 0; i < count; ++i) {
      Frame(dt);
      ASSERT_TRUE(service->Step(kBound));
    }
  }

  TempDir folder;
  std::shared_ptr<engine::RemoteConfigService> service;
  FirebaseInitializer* initializer = nullptr;
  FirebaseRemoteConfigController* controller = nullptr;
};

}  // namespace testing_support
