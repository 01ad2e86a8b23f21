// Text helpers that the game no longer calls: rich-text colours, and the scanners of the editor tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

namespace FormatterUtils {

std::string ToStringWithColor(std::string_view text, std::string_view color);
std::string ToStringWithColor(int number, std::string_view color);

// Writes `newStr` over `input` from `startIndex` on, as far as it fits.
std::string InsertReplace(std::string input, std::size_t startIndex, std::string_view newStr);

}  // namespace FormatterUtils

// Each finds the texts that lie between a `start` and the next `end` character, after an occurrence of a prefix.
namespace StringUtils {

// The prefix's last character isn't compared.
std::vector<std::string> FindAll(std::string_view text, std::string_view prefix, char start, char end, bool matchCase);
// As FindAll with case, but a `cancel` character before the end drops the match.
std::vector<std::string> FindMultiple(std::string_view text, std::string_view prefix, char cancel, char start,
                                      char end);
// The first one after the whole prefix, or an empty text.
std::string FindString(std::string_view text, std::string_view prefix, char start, char end);

}  // namespace StringUtils
}  // namespace vorandel
