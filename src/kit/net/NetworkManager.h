#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/net/NetResult.h"
#include "platform/sdk/remote/DocumentFetch.h"

namespace RVKit {

// How a download of the kit reaches its server.
struct NetOptions {
  // PEM certificates trusted besides the system's, for a server with its own certificate.
  std::string extraCaFile;
  engine::FetchLimits limits{5000, 300000, std::size_t{64} << 20};
};

// A response read whole.
struct HttpResponse {
  long status = 0;
  std::string contentType;
  std::string body;
};

// Blocking HTTP(S) downloads: each call returns once the response has been read. Redirects are
// followed (up to five, to http and https only); a network failure or an HTTP status other than
// 2xx comes back as the result's error. Nothing is retried.
class NetworkManager {
 public:
  static constexpr std::string_view USER_AGENT =
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
      "Chrome/60.0.3112.113 Safari/537.36";

  // The body as UTF-8 text, asked for with USER_AGENT.
  static NetResult<std::string> GetWWW(const std::string& uri, const NetOptions& options = {});
  // The body as the whole new content of the file at path, asked for with USER_AGENT; a failed
  // download leaves the file as it was.
  static NetResult<> SaveLinkToFile(const std::string& uri, const std::string& path,
                                    const NetOptions& options = {});
  // The response, asked for with the client's own headers.
  static NetResult<HttpResponse> Download(const std::string& uri, const NetOptions& options = {});
  static NetResult<std::string> DownloadString(const std::string& uri,
                                               const NetOptions& options = {});
  static NetResult<std::vector<std::uint8_t>> DownloadBytes(const std::string& uri,
                                                            const NetOptions& options = {});
};

}  // namespace RVKit
