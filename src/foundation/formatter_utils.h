// Amounts as the player sees them.
#pragma once

#include <cstdint>
#include <string>

namespace vorandel::FormatterUtils {

// Groups of three digits joined by ".", in every language: 1234567 gives "1.234.567".
std::string ToStringNumber(std::int64_t number);

}  // namespace vorandel::FormatterUtils
