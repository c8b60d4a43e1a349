#pragma once

#include <string>

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"

// Puts the remote configuration into the scene: the dependency check and the controller with the
// scene's defaults, on one service whose remote values come from `source` (an address, a path or
// "none").
void BuildRemoteConfig(engine::Engine& engine, const RemoteConfigSettings& settings,
                       const std::string& source);
