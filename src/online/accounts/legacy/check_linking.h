// Asks the backend which kind of identity the account has. The game goes by the login's own answer instead.
#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace vorandel {

// Each is optional. A backend error runs none.
struct LinkingActions {
    Action onNotLinked;
    Action onLinked;
    Action onLinkedFB;
    Action onLinkedEmail;
    Action onLinkedGoogle;  // a Google account, which a Google Play Games identity is not
    std::function<void(bool)> onCheckLink;
};

void CheckLinking(const LinkingActions& actions);

}  // namespace vorandel
