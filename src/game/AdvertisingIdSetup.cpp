/*
 * Resets the advertising-id getter and configures its plug-in, then adds the getter to the scene;
 * the setup has to come first, since the getter asks on waking.
 */
#include "game/AdvertisingIdSetup.h"

#include "platform/sdk/AdvertisingIdProvider.h"
#include "services/GAIDGetter.h"

using engine::AdvertisingIdProvider;

void SetUpAdvertisingId(const GameOptions& options, const std::string& dataFolder) {
  GAIDGetter::Reset();
  AdvertisingIdProvider::Instance().Configure(
      dataFolder.empty() ? "" : dataFolder + "/" + AdvertisingIdProvider::kFileName,
      options.gaidError);
}

void BuildAdvertisingId(engine::Engine& engine) {
  engine.CreateGameObject("GAIDGetter")->AddComponent<GAIDGetter>();
}
