#pragma once

#include <nlohmann/json.hpp>

// The VPN check: {"passed": bool, "message": the text of its message shown, or null}; null
// without a VPN check in the scene.
nlohmann::ordered_json DumpVpn();
