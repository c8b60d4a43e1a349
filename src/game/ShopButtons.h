#pragma once

#include <string>

namespace engine {
class Button;
}

// The buttons of the open shop's rows for the automation: "buy:GRADE" and "video:GRADE". The
// row is scrolled into view first, as a player scrolls to it before pressing.
namespace ShopButtons {
// The button named by `what` (the name without "shop:"); null with the reason in *error.
engine::Button* Find(const std::string& what, std::string* error);
}  // namespace ShopButtons
