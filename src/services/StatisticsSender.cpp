#include "services/StatisticsSender.h"

#include "platform/engine/Log.h"

void StatisticsSender::SubmitCustom(const std::string& key, const std::string& value) {
  engine::Log::Info("###ST: custom statistic " + key + " = " + value + " (not sent: no analytics)");
}
