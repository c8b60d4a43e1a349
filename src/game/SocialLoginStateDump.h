#pragma once

#include <nlohmann/json.hpp>

// The social login: {"shown": the button is shown, "loginsCount": successful logins on this
// device, "dialogOpen": the sign-in dialog waits for the player, "activations": app-activation
// events sent this run}.
nlohmann::ordered_json DumpSocialLogin();
