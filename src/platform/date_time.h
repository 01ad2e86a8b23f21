// Moments in UTC and spans between them, exact to 100 nanoseconds.
#pragma once

#include <chrono>
#include <cstdint>

namespace vorandel {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

// The earliest date, which stands for "never".
inline constexpr DateTime kZeroDate = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace vorandel
