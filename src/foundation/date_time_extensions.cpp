/*
 * Converts dates to and from stored text and the tick count used in JSON. Reading text tries a
 * list of formats in turn, while the tick count is checked when made from a date and clamped when
 * turned back into one.
 */
#include "foundation/date_time_extensions.h"

#include <date/date.h>

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "foundation/json_fields.h"
#include "foundation/strings.h"
#include "platform/date_reader.h"

namespace vorandel {
namespace {

constexpr const char* kStoredFormat = "%m/%d/%Y %H:%M:%S";
// The first format that fits wins, so "05/06/2024" is the 6th of May.
constexpr const char* kReadableFormats[] = {
    kStoredFormat, "%m/%d/%Y %T %Ez", "%m/%d/%Y %TZ", "%m/%d/%Y", "%FT%TZ", "%FT%T%Ez", "%FT%T%z",
    "%FT%T",       "%F %TZ",          "%F %T%Ez",     "%F %T",    "%FT%RZ", "%FT%R",    "%F",
};

constexpr DateTime kFileTimeEpoch = std::chrono::sys_days{std::chrono::year{1601} / 1 / 1};
// One tick before the year 10000.
constexpr DateTime kLastDate = std::chrono::sys_days{std::chrono::year{10000} / 1 / 1} - TimeSpan{1};

}  // namespace

std::string DateTimeExtensions::ToStringParsed(DateTime time) {
    // Without the floor to whole seconds, %S would print the fraction as well.
    return date::format(std::locale::classic(), kStoredFormat, std::chrono::floor<std::chrono::seconds>(time));
}

std::optional<DateTime> DateTimeExtensions::ToDateTime(std::string_view text) {
    const std::string trimmed(Trim(text));
    if (trimmed.empty()) return std::nullopt;
    for (const char* format : kReadableFormats) {
        // A result before kZeroDate is passed over, and the next format is tried.
        if (const auto time = ReadDate(trimmed, format); time && *time >= kZeroDate) return time;
    }
    return std::nullopt;
}

JsonDateTime::JsonDateTime(DateTime time) : value((time - kFileTimeEpoch).count()) {
    if (value < 0) throw std::out_of_range("a date before 1601 has no file time");
}

// A negative value gives the start of 1601, and one that is too large gives kLastDate. The stored
// number itself stays unchanged.
JsonDateTime::operator DateTime() const {
    // The number may come from a damaged record, and arithmetic on the date must not overflow.
    return kFileTimeEpoch + std::clamp(TimeSpan{value}, TimeSpan::zero(), kLastDate - kFileTimeEpoch);
}

void JsonDateTime::Fields(JsonFields& json) { json("value", value); }

}  // namespace vorandel
