#pragma once

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"

// Puts the advertising layer into the scene: the manager (which starts by itself, with consent,
// unless the scene says otherwise), the partner-app dependent initializer and the game's entry
// to advertising (AdsShowController); the interval clock starts afresh.
void BuildAds(engine::Engine& engine, const AdsSectionSettings& settings);
