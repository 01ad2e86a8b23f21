// The parameters of a player event.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/login_mode.h"

namespace vorandel {

// The constructors are implicit, so plain values can be written straight into an EventBody.
struct EventValue {
    EventValue(bool flag) : value(flag) {}
    // Widens each integer type to one alternative. A bool is integral too, but the constructor
    // above wins for it.
    template <std::integral Whole>
    EventValue(Whole number) : value(static_cast<std::int64_t>(number)) {}
    EventValue(double number) : value(number) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    // Without this overload a literal would convert to bool ahead of std::string and be stored as
    // true.
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(LoginMode mode) : value(std::string(ToString(mode))) {}

    std::variant<bool, std::int64_t, double, std::string> value;
};

using EventBody = std::map<std::string, EventValue>;

}  // namespace vorandel
