// How the player last logged in. The numbers are stored, so they never change.
#pragma once

#include <array>
#include <string_view>

namespace vorandel {

enum class LoginMode { None = 0, Guest = 1, Facebook = 2, Google = 3, GameCenter = 4 };

constexpr std::string_view ToString(LoginMode mode) {
    constexpr std::array<std::string_view, 5> kNames = {"None", "Guest", "Facebook", "Google", "GameCenter"};
    const auto index = static_cast<std::size_t>(mode);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace vorandel
