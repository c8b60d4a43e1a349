#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace engine {

// Bounds of one download.
struct FetchLimits {
  long connectTimeoutMs = 5000;
  long requestTimeoutMs = 15000;
  size_t maxBodyBytes = size_t{1} << 20;
};

struct FetchRequest {
  // An http://, https:// or file:// address, or a file path.
  std::string source;
  // PEM certificates trusted besides the system's, for a server with its own certificate.
  std::string extraCaFile;
  FetchLimits limits;
  // Read during the download: true stops it.
  const std::atomic<bool>* cancel = nullptr;
};

struct FetchResult {
  enum class Outcome { Ok, Failed, Canceled } outcome = Outcome::Failed;
  std::string body;
  std::string error;  // what went wrong, for the log
};

// Downloads the document with libcurl: peers verified (the system's certificates plus the extra
// file), no redirects, only the three schemes, the body bounded, an HTTP status other than 2xx a
// failure. Blocking: call it on a worker thread.
FetchResult FetchDocument(const FetchRequest& request);

// The address of a source: an address with a scheme unchanged, a path as a file:// address.
std::string SourceUrl(const std::string& source);

}  // namespace engine
