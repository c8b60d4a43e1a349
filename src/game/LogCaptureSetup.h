#pragma once

#include <string>

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"

// Starts the log-capture plug-in afresh for a run: its copies of the log go to the data folder
// (none are written without one).
void SetUpLogCapture(const std::string& dataFolder);
// Puts the log sender into the scene (its log service starts as it wakes) and tells the log's
// copies which of the scene's values are secrets.
void BuildLogSender(engine::Engine& engine, const SceneSettings& scene);
