/*
 * Reads the reporter's counters into JSON with a fixed key order, and works before a reporter
 * exists.
 */
#include "game/ReportsStateDump.h"

#include "services/NetworkStatsSender.h"

nlohmann::ordered_json DumpReports() {
  const NetworkStatsSender* sender = NetworkStatsSender::TryInstance();
  return {{"sent", sender ? sender->requestsSent() : 0},
          {"failed", sender ? sender->requestsFailed() : 0},
          {"pending", sender ? sender->reportsPending() : 0}};
}
