// The rule for the nickname that a guest signs up with.
#pragma once

#include <string>
#include <string_view>

namespace vorandel::UsernameHelper {

inline constexpr std::size_t kShortestNickname = 3;
// The backend refuses a longer name, so a field takes no more.
inline constexpr int kLongestNickname = 25;

// Empty when the nickname is acceptable; otherwise the reason, in the player's language.
std::string ValidateNickname(std::string_view nickname);

}  // namespace vorandel::UsernameHelper
