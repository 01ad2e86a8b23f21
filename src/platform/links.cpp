/*
 * Compares the start of an address with a scheme, after a length check that keeps the comparison
 * inside the view.
 */
#include "platform/links.h"

#include <strings.h>

#include <algorithm>

namespace vorandel {

bool HasScheme(std::string_view url, std::string_view scheme) {
    // Taken as unsigned, the bytes of UTF-8 letters, 0x80 and up, don't count as below a space.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           std::ranges::none_of(url, isControl);
}

}  // namespace vorandel
