#pragma once

#include <string>
#include <string_view>

#include "kit/net/NetworkManager.h"
#include "platform/sdk/remote/CurlTransfer.h"

namespace RVKit {

// A transfer of the kit: http and https only, redirects followed, the options' certificates and
// limits; no User-Agent header when userAgent is empty.
engine::TransferRequest KitRequest(const std::string& uri, const NetOptions& options,
                                   std::string_view userAgent = {});

// The address without its query and fragment, which may hold what the log must not keep.
std::string AddressForLog(const std::string& uri);

}  // namespace RVKit
