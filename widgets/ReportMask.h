// Display masks of the print forms: number masks such as "###,##0" and digit patterns such as "####-##-##".
#pragma once

#include <string>
#include <string_view>

namespace zur::report {

// Formats value by mask. A mask of only '#', '0', ',' and '.' is a number mask: the value,
// read as a decimal number, gets thousands separators when the mask has a comma, as many
// decimals as the mask has after its point (rounded half away from zero) and at least as
// many integer digits as there are '0' before the point; a value that is not a number is
// shown unchanged. Any other mask with '#' is a pattern: each '#' takes the next character
// of the value and the other characters are copied, stopping when the value runs out.
// An empty mask shows the value unchanged.
std::string applyMask(std::string_view value, std::string_view mask);

}  // namespace zur::report
