// The few operations on UTF-8 text that the standard library lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

// Without leading and trailing white space.
std::string_view Trim(std::string_view text);

// Upper-cases accented letters too, the same in every locale. Bytes that aren't UTF-8 are kept as they are.
std::string ToUpperInvariant(std::string_view text);
// For names in the code and of files: only A to Z change.
std::string ToLowerAscii(std::string text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace vorandel
