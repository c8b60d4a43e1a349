/*
 * Builds the JSON record of an event; parameters become [name, value] pairs in an array, so their
 * order and repeated names survive.
 */
#include "platform/sdk/analytics/AnalyticsEvent.h"

namespace analytics {

nlohmann::ordered_json EventRecord(engine::DateTime time, const std::string& name,
                                   const Parameters& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const Parameter& p : parameters)
    std::visit([&](const auto& value) { params.push_back({p.name, value}); }, p.value);
  return {{"time", time.ToIso8601()}, {"name", name}, {"params", std::move(params)}};
}

}  // namespace analytics
