#pragma once

#include <string>

#include "game/ScriptCommand.h"

class GameSession;

// The automation's hold on the advertising layer: `ad` answers the full-screen ad in front as a
// player would, `ads` sets how the ad SDK serves its ads and asks the show API for one.
bool ParseAd(ScriptCommand& command, std::string* error);
std::string RunAd(GameSession& session, const ScriptCommand& command);
bool ParseAds(ScriptCommand& command, std::string* error);
std::string RunAds(GameSession& session, const ScriptCommand& command);
// Asks for an interstitial (from the manager) or a rewarded video (through AdsShowController) as
// the game does; what it answers goes to the log. An error text, or empty.
std::string RequestAd(bool rewarded);
