/*
 * Converts between numbers and locale-free text. The numeric Parse functions share one template,
 * which accepts a text just when all of it is one finite number; ParseBool instead compares with
 * what ToInvariant writes, so the two directions can't drift apart.
 */
#include "foundation/numbers.h"

#include <fmt/core.h>
#include <algorithm>

#include <charconv>
#include <cmath>
#include <type_traits>

#include "foundation/strings.h"

namespace vorandel {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is removed; "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars also reads "inf" and "nan".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

int Truncate(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since casting an out-of-range value is undefined: 3e9 gives
    // 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    for (const bool value : {false, true}) {
        if (EqualsIgnoreCase(Trim(text), ToInvariant(value))) return value;
    }
    return std::nullopt;
}

std::string ToInvariant(int value) { return std::to_string(value); }
// Not std::to_chars, which writes 100000 as "1e+05": a whole value must read back as a whole number too.
std::string ToInvariant(float value) { return fmt::format("{}", value); }
std::string ToInvariant(double value) { return fmt::format("{}", value); }
std::string ToInvariant(bool value) { return value ? "True" : "False"; }

}  // namespace vorandel
