#pragma once
// Numbers in messages: whole numbers as such ("1025"), others in the fewest digits that read
// back as the same double ("10000.04", "1e+39"), so a message never shows a value out of range
// rounded into it.

#include <string>

namespace rs {

std::string numberText(double value);

}  // namespace rs
