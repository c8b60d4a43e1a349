#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

// The game's own sounds, synthesised from tones, chords and noise bursts when first asked for:
// every effect and music track the scene names, by its clip name.
namespace game_sounds {

// The names of every sound there is.
std::vector<std::string> Names();
// The sound of that name, or nothing for a name the game has no sound for.
std::optional<engine::Pcm> Render(const std::string& name);

}  // namespace game_sounds
