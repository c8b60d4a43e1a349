#pragma once

#include "game/SceneSettings.h"
#include "platform/engine/Engine.h"

// Puts the privacy consent, the analytics services that wait for it and the session statistics
// into the scene.
void BuildConsent(engine::Engine& engine, const ConsentSectionSettings& settings);
