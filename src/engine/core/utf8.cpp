/*
 * Converts between UTF-8 and code points one character at a time through utf8proc.
 */
#include "engine/core/utf8.h"

#include <utf8proc.h>

namespace vorandel {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &code);
        decoded += length > 0 ? static_cast<char32_t>(code) : U'\uFFFD';
        // A failed read skips a single byte, so the loop always advances: 'a', 0xFF, 'b' decodes
        // to three code points.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        utf8proc_uint8_t bytes[4];
        // A value past U+10FFFF encodes to zero bytes and so adds nothing.
        encoded.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes));
    }
    return encoded;
}

}  // namespace vorandel
