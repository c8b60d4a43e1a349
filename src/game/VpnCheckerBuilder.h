#pragma once

#include "platform/engine/Engine.h"
#include "services/ReportServer.h"

// Puts the VPN check into the scene: its list of VPN apps is data/vpnList, and it asks `server`
// about players who have one installed.
void BuildVpnChecker(engine::Engine& engine, const ReportServer& server);
