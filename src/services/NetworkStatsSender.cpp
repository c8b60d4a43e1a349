/*
 * Passes a score to the singleton's LogEvent; SendEvent writes the score to the log in place of
 * sending it.
 */
#include "services/NetworkStatsSender.h"

#include <string>

#include "platform/engine/Log.h"

void NetworkStatsSender::SubmitScoreCooldown(int score, bool isNewRecord) {
  // Without an instance the score is dropped.
  if (NetworkStatsSender* sender = instance()) sender->LogEvent("score", {score, isNewRecord});
}

void NetworkStatsSender::SendEvent(const std::string&, const NetworkStatsParams& parameters) {
  engine::Log::Info("NetworkStatsSender: score " + std::to_string(parameters.score) +
                    (parameters.isNewRecord ? " (new record)" : "") +
                    " not sent (no reporting yet)");
}
