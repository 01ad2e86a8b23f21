#include "platform/date_reader.h"

#include <date/date.h>

#include <sstream>

namespace vorandel {

std::optional<DateTime> ReadDate(const std::string& text, const char* format) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Left to go on after a failure, the library works with seconds that it has never read.
    stream.exceptions(std::ios::failbit);
    DateTime time;
    try {
        date::from_stream(stream, format, time);
    } catch (const std::ios::failure&) {
        return std::nullopt;
    }
    return stream.rdbuf()->sgetc() == EOF ? std::optional(time) : std::nullopt;
}

}  // namespace vorandel
