#include "services/ServerResponseData.h"

#include <nlohmann/json.hpp>

ServerResponseData ServerResponseData::FromJson(const std::string& body) {
  const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
  if (!answer.is_object()) return {};
  const auto member = answer.find("isValidUser");
  return {member != answer.end() && *member == true};
}
