/*
 * Inserts dots into the decimal text from the right, leaving a minus sign out of the grouping.
 */
#include "foundation/formatter_utils.h"

namespace vorandel::FormatterUtils {

std::string ToStringNumber(std::int64_t number) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // "-1234567" becomes "-1234.567", then "-1.234.567"; the strict comparison keeps "-123" from
    // becoming "-.123".
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) text.insert(end - kGroup, 1, '.');
    return text;
}

}  // namespace vorandel::FormatterUtils
