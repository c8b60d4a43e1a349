#pragma once

#include <string>
#include <string_view>

#include "kit/net/NetResult.h"

namespace RVKit {

// A body as UTF-8 text: a UTF-16 or UTF-32 body (told by its byte-order mark) converted, a UTF-8
// mark dropped, anything else taken as UTF-8 unchanged.
NetResult<std::string> DecodeText(std::string_view body);

}  // namespace RVKit
