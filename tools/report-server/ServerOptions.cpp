/*
 * Declares the command line with CLI11 and parses it straight into a ServerOptions, whose initial
 * values stay for options not given. Range and combination rules are declared beside each option,
 * so callers receive checked values.
 */
#include "ServerOptions.h"

#include <CLI/CLI.hpp>

namespace report_server {

std::optional<ServerOptions> ParseOptions(int argc, char** argv, int* exitCode) {
  ServerOptions options;
  CLI::App app{"Records the game's progress reports and answers its user checks."};
  // A repeated option takes its last value; this must precede the add_option calls, which copy the
  // defaults.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--host", options.host, "Address to listen on");
  app.add_option("--port", options.port, "Port to listen on (0: one the system picks)")
      ->check(CLI::Range(0, 65535));
  app.add_option("--folder", options.folder, "Folder of the request log, allow-list and documents");
  auto* cert = app.add_option("--cert", options.certFile, "Certificate (PEM)");
  auto* key = app.add_option("--key", options.keyFile, "Private key (PEM)");
  // Needed in both directions, so neither path comes alone and MakeServer can test just the
  // certificate's.
  cert->needs(key);
  key->needs(cert);
  app.add_flag("--http", options.http, "Plain HTTP instead of HTTPS")
      ->excludes(cert)
      ->excludes(key);
  app.add_option("--delay-ms", options.delayMs, "Hold every answer back this long")
      ->check(CLI::Range(0, 600000));
  app.add_option("--status", options.status, "Answer every request with this status")
      ->check(CLI::Range(100, 599));
  app.add_flag("--garbage", options.garbage, "Answer with a body that is not JSON");
  try {
    // Asking for help also throws; exit prints the text and yields 0 for help, nonzero for errors.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    *exitCode = app.exit(e);
    return std::nullopt;
  }
  return options;
}

}  // namespace report_server
