/*
 * Tests a nickname for emptiness, characters and length, in that order, and reports the first rule
 * broken.
 */
#include "online/login/username_helper.h"

#include <algorithm>

#include "foundation/localization_manager.h"

namespace vorandel::UsernameHelper {
namespace {

bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string ValidateNickname(std::string_view nickname) {
    if (nickname.empty()) return Localized("Campos não podem estar vazios.");
    if (!std::ranges::all_of(nickname, IsLetterOrDigit)) {
        return Localized("Nome só pode conter caracteres A a Z e números de 1 a 9.");
    }
    // Only one-byte characters get this far, so the size counts letters: "Jo" fails and "Ana"
    // passes.
    return nickname.size() < kShortestNickname ? Localized("Nome deve ter mínimo de 3 caracteres.") : "";
}

}  // namespace vorandel::UsernameHelper
