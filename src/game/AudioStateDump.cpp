/*
 * Reports the stored audio switches and the tail of the audio controller's history; without a
 * controller the same keys appear, with empty values.
 */
#include "game/AudioStateDump.h"

#include <algorithm>
#include <string>

#include "core/AudioController.h"

namespace {

constexpr size_t kRecentSounds = 10;

}  // namespace

nlohmann::ordered_json DumpSettings() {
  return {{"sound", AudioController::isSoundAllowed()},
          {"music", AudioController::isMusicAllowed()}};
}

nlohmann::ordered_json DumpAudio() {
  const AudioController* audio = AudioController::TryInstance();
  nlohmann::ordered_json recent = nlohmann::ordered_json::array();
  if (!audio) return {{"recent", recent}, {"music", ""}};
  const auto& history = audio->history();
  // A history of 14 gives skip 4; one of 3 gives 0, as std::min keeps the unsigned subtraction
  // from wrapping.
  const size_t skip = history.size() - std::min(history.size(), kRecentSounds);
  for (auto it = history.begin() + static_cast<std::ptrdiff_t>(skip); it != history.end(); ++it)
    recent.push_back(*it);
  return {{"recent", recent}, {"music", audio->MusicPlaying()}};
}
