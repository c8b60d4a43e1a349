#pragma once

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"
#include "services/ReportServer.h"

// Puts the progress reporter into the scene with the scene's values, sending to `server`.
void BuildNetworkStats(engine::Engine& engine, const NetworkStatsSectionSettings& settings,
                       const ReportServer& server);
