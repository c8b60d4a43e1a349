#pragma once

#include <string_view>

// The readings of remote texts in the invariant culture; a text that does not parse reads as 0.

// A 32-bit integer: white space around it and a leading sign allowed, nothing else.
int ParseInvariantInt(std::string_view text);
// A finite 32-bit float, with every "," read as ".": white space around it, a leading sign, a
// decimal point and an exponent allowed.
float ParseInvariantFloat(std::string_view text);
