// How a login, a link or one of their steps has ended.
#pragma once

#include <string>

namespace vorandel {

struct LoginResult {
    // In English, as the player sees it. A failure without a text is the player's own cancelling.
    std::string error;
    bool succeed = false;
};

}  // namespace vorandel
