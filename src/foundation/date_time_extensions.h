// Dates as they are stored and sent: as text, and as one number inside JSON records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace vorandel {

class JsonFields;

namespace DateTimeExtensions {

// Month first, whatever the locale: "05/31/2024 13:45:07". Fractions of a second are dropped.
std::string ToStringParsed(DateTime time);

// Reads that form and ISO 8601. A time with an offset is converted to UTC; one without is taken as it stands.
std::optional<DateTime> ToDateTime(std::string_view text);

}  // namespace DateTimeExtensions

// A date as a member of a JSON record: {"value": ticks of 100 nanoseconds since 1 January 1601, UTC}.
struct JsonDateTime {
    JsonDateTime() = default;
    // Throws std::out_of_range for a date before 1601.
    JsonDateTime(DateTime time);
    operator DateTime() const;

    void Fields(JsonFields& json);

    std::int64_t value = 0;
};

}  // namespace vorandel
