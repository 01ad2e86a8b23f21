// Whole numbers that must not wrap, and numbers as the text that is stored or sent: always with "." for the decimal
// point, whatever the locale.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vorandel {

// The int nearest to `value`.
constexpr int Saturate(std::int64_t value) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    return value < kLowest ? kLowest : value > kHighest ? kHighest : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// Cuts toward zero like a cast, but is defined for every value: too large saturates, and not-a-number gives 0.
int Truncate(double value);

// These allow a sign and surrounding white space. Anything else, or a value that the type can't hold, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "True" or "False" in any case.
std::optional<bool> ParseBool(std::string_view text);

// The shortest text that the matching Parse function reads back as the same value.
std::string ToInvariant(int value);
std::string ToInvariant(float value);
std::string ToInvariant(double value);
std::string ToInvariant(bool value);

}  // namespace vorandel
