#pragma once

#include <string>

#include "game/GameOptions.h"
#include "platform/engine/Engine.h"
#include "services/RateUsPopupController.h"

// Starts the store's review service afresh for a run: the player's answer lives in the data
// folder (nowhere without one); --review-request-error and --review-launch-error make its steps
// fail.
void SetUpStoreReview(const GameOptions& options, const std::string& dataFolder);
// Puts the rate-us flow into the scene, after the remote configuration (it registers its
// defaults there as it starts).
void BuildRateUs(engine::Engine& engine, const RateUsPopupSettings& settings);
