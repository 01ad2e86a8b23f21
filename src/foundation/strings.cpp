/*
 * Trims, changes case, compares, splits and replaces text. Just the upper-casing, on which
 * `EqualsIgnoreCase` rests, decodes UTF-8; the rest works on bytes, which can't cut a character at
 * an ASCII separator, as no byte of a multi-byte character is in the ASCII range.
 */
#include "foundation/strings.h"

#include <utf8proc.h>

#include <array>

namespace vorandel {

// The result points into `text`, so it must not outlive the characters behind it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToUpperInvariant(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        // A malformed sequence gives a negative length. One byte is then copied as it is and
        // skipped, so the loop still moves on.
        if (length > 0) {
            std::array<utf8proc_uint8_t, 4> bytes{};
            upper.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(utf8proc_toupper(letter), bytes.data()));
        } else {
            upper += text.front();
            length = 1;
        }
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return upper;
}

std::string ToLowerAscii(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a == b || ToUpperInvariant(a) == ToUpperInvariant(b);
}

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match everywhere, and the loop would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends too.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace vorandel
