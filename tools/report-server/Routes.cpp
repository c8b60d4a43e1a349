/*
 * Decides what each request gets back. The pre-routing handler logs the request first, then the
 * matching route lets Faulted delay or replace the answer, and only when that returns false does
 * the normal answer follow. The allow-list and the document are read from the folder on every
 * request, so no file content is cached between requests.
 */
#include "Routes.h"

#include <httplib.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace report_server {

namespace {

// Dropping '\r' as well lets a list with Windows line ends match.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The fault switches: true when they gave the answer.
bool Faulted(const ServerOptions& options, httplib::Response& res) {
  if (options.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
  if (options.status > 0) res.status = options.status;
  // A forced 503 ends here with no body, while a forced 204 returns false and the normal answer
  // still runs under that status. With garbage on, the body is replaced whatever the status.
  if (!options.garbage) return options.status > 0 && (options.status < 200 || options.status > 299);
  res.set_content("<html>not json</html>", "text/html");
  return true;
}

void AnswerCheck(const std::string& folder, const httplib::Request& req, httplib::Response& res) {
  const bool valid = IsAllowed(folder + "/allowed-gaids.txt", req.get_param_value("gaid"));
  res.set_content(valid ? R"({"isValidUser":true})" : R"({"isValidUser":false})",
                  "application/json");
}

void AnswerDocument(const std::string& folder, httplib::Response& res) {
  std::ifstream in(folder + "/remote-config.json", std::ios::binary);
  if (!in) {
    // Replaces a 2xx status that Faulted may have set before.
    res.status = 404;
    res.set_content("no document", "text/plain");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  res.set_content(text.str(), "application/json");
}

}  // namespace

bool IsAllowed(const std::string& allowListPath, const std::string& gaid) {
  // A blank line trims to an empty string, so without this check a request lacking the parameter
  // would match it.
  if (gaid.empty()) return false;
  std::ifstream in(allowListPath);
  for (std::string line; std::getline(in, line);)
    if (Trimmed(line) == gaid) return true;
  return false;
}

void Route(httplib::Server& server, const ServerOptions& options, RequestLog& log) {
  // Runs ahead of route matching, so unknown paths are logged too; Unhandled lets routing go on.
  // The log is held by reference and must outlive the server, while the routes copy the options.
  server.set_pre_routing_handler([&log](const httplib::Request& req, httplib::Response&) {
    log.Record(req.path, OrderedQuery(req.target));
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const std::string folder = options.folder;
  server.Get("/games/progress", [options](const httplib::Request&, httplib::Response& res) {
    if (!Faulted(options, res)) res.set_content("ok", "text/plain");
  });
  server.Get("/c/s", [options, folder](const httplib::Request& req, httplib::Response& res) {
    if (!Faulted(options, res)) AnswerCheck(folder, req, res);
  });
  server.Get("/remote-config.json",
             [options, folder](const httplib::Request&, httplib::Response& res) {
               if (!Faulted(options, res)) AnswerDocument(folder, res);
             });
}

}  // namespace report_server
