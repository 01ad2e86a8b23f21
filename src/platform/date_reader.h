// Reads dates that came from outside.
#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"

namespace vorandel {

// None unless the whole text is a date in that format, which is written as for strptime.
std::optional<DateTime> ReadDate(const std::string& text, const char* format);

}  // namespace vorandel
