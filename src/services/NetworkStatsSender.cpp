#include "services/NetworkStatsSender.h"

#include <string>

#include "platform/engine/Log.h"

void NetworkStatsSender::SubmitScoreCooldown(int score, bool isNewRecord) {
  engine::Log::Info("NetworkStatsSender: score " + std::to_string(score) +
                    (isNewRecord ? " (new record)" : "") + " not sent (no reporting yet)");
}
