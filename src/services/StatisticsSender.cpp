#include "services/StatisticsSender.h"

#include "platform/engine/Log.h"

void StatisticsSender::SubmitCustom(const std::string& key, const std::string& value) {
  engine::Log::Info("###ST: custom statistic " + key + " = " + value + " (not sent: no analytics)");
}

void StatisticsSender::SubmitTutorialStepReached(int step) {
  engine::Log::Info("###ST: tutorial step reached " + std::to_string(step) +
                    " (not sent: no analytics)");
}
