#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/remote/DocumentFetch.h"

namespace engine {

struct TransferRequest {
  std::string url;
  // The schemes allowed, as libcurl lists them.
  std::string protocols = "http,https,file";
  // Up to five redirects, to http:// and https:// addresses only.
  bool followRedirects = false;
  // Empty: no User-Agent header.
  std::string userAgent;
  // PEM certificates trusted besides the system's, for a server with its own certificate.
  std::string extraCaFile;
  FetchLimits limits;
  // Each piece of the body as it arrives; false stops the transfer as failed.
  std::function<bool(std::string_view piece)> onBody;
  // Bytes received so far and expected in all (0 while unknown); false stops it as canceled.
  std::function<bool(std::int64_t received, std::int64_t expected)> onProgress;
};

struct TransferResult {
  using Outcome = FetchResult::Outcome;
  Outcome outcome = Outcome::Failed;
  long httpStatus = 0;  // 0 for a file
  std::string contentType;
  std::string error;  // what went wrong, for the log
};

// One libcurl transfer with the settings every download shares: peers verified (the system's
// certificates plus the extra file), no signals, the times and the body bounded, an HTTP status
// other than 2xx a failure. Blocking: call it on a worker thread.
TransferResult RunTransfer(const TransferRequest& request);

}  // namespace engine
