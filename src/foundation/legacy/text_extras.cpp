/*
 * Wraps text in colour tags, overwrites part of a string and extracts delimited pieces of a text;
 * the three finders share Scan and differ in how much of the prefix they compare, in case and in
 * the cancel character.
 */
#include "foundation/legacy/text_extras.h"

#include <optional>

#include "foundation/strings.h"

namespace vorandel {
namespace {

std::vector<std::string> Scan(std::string_view text, std::string_view prefix, char start, char end, bool matchCase,
                              std::optional<char> cancel = {}) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view here = text.substr(at, prefix.size());
        if (matchCase ? here != prefix : !EqualsIgnoreCase(here, prefix)) continue;
        const std::size_t opening = text.find(start, at + prefix.size());
        const std::size_t closing = opening == text.npos ? text.npos : text.find(end, opening + 1);
        // No closing after this occurrence means none after a later one, so the search can stop.
        if (closing == text.npos) break;
        if (cancel && text.find(*cancel, at + prefix.size()) < closing) continue;
        found.emplace_back(text.substr(opening + 1, closing - opening - 1));
        // Resumes behind the end character: in "t(a) t(b)" with prefix "t" the first match closes
        // at 3 and the next occurrence is found at 5.
        at = closing;
    }
    return found;
}

// This lets `start` be the prefix's own last character, as in "Get(" with '('. An empty prefix
// stays empty, because the length wraps round to the largest value and substr cuts it down.
std::string_view WithoutLast(std::string_view prefix) { return prefix.substr(0, prefix.size() - 1); }

}  // namespace

std::string FormatterUtils::ToStringWithColor(std::string_view text, std::string_view color) {
    return std::string("<color=").append(color).append(">").append(text).append("</color>");
}

std::string FormatterUtils::ToStringWithColor(int number, std::string_view color) {
    return ToStringWithColor(std::to_string(number), color);
}

std::string FormatterUtils::InsertReplace(std::string input, std::size_t startIndex, std::string_view newStr) {
    // The copy stops at the shorter length: "XYZ" at 3 in "abcde" gives "abcXY".
    if (startIndex < input.size()) newStr.copy(input.data() + startIndex, input.size() - startIndex);
    return input;
}

std::vector<std::string> StringUtils::FindAll(std::string_view text, std::string_view prefix, char start, char end,
                                              bool matchCase) {
    return Scan(text, WithoutLast(prefix), start, end, matchCase);
}

std::vector<std::string> StringUtils::FindMultiple(std::string_view text, std::string_view prefix, char cancel,
                                                   char start, char end) {
    return Scan(text, WithoutLast(prefix), start, end, true, cancel);
}

std::string StringUtils::FindString(std::string_view text, std::string_view prefix, char start, char end) {
    const std::vector<std::string> found = Scan(text, prefix, start, end, true);
    return found.empty() ? std::string() : found.front();
}

}  // namespace vorandel
