#pragma once

#include <string>

#include "RequestLog.h"
#include "ServerOptions.h"

namespace httplib {
class Server;
}

namespace report_server {

// True when `gaid` is a line (spaces around it ignored) of the allow-list file; read on every
// check, so that the list can change while the server runs.
bool IsAllowed(const std::string& allowListPath, const std::string& gaid);

// Records every request in `log`, then answers:
//   /games/progress      200 "ok"
//   /c/s                 {"isValidUser":true|false}, from the folder's allow-list
//   /remote-config.json  the folder's document, 404 without one
// with the options' fault switches over all of them.
void Route(httplib::Server& server, const ServerOptions& options, RequestLog& log);

}  // namespace report_server
