#include "kit/net/KitRequest.h"

namespace RVKit {

engine::TransferRequest KitRequest(const std::string& uri, const NetOptions& options,
                                   std::string_view userAgent) {
  engine::TransferRequest request;
  request.url = uri;
  request.protocols = "http,https";
  request.followRedirects = true;
  request.userAgent = userAgent;
  request.extraCaFile = options.extraCaFile;
  request.limits = options.limits;
  return request;
}

std::string AddressForLog(const std::string& uri) {
  return uri.substr(0, uri.find_first_of("?#"));
}

}  // namespace RVKit
