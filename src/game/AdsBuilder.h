#pragma once

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"

// Puts the advertising layer into the scene: the manager (which starts by itself, with consent,
// unless the scene says otherwise) and the partner-app dependent initializer.
void BuildAds(engine::Engine& engine, const AdsSectionSettings& settings);
