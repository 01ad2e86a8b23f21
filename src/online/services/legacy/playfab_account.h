// Reports whether the player's contact e-mail addresses have been verified.
#pragma once

#include "online/services/actions.h"

namespace vorandel {

class PlayFabAccount {
public:
    // Runs one of the first two actions, then `onPending` and `onUnverified` with the first address in that state.
    static void CheckEmailVerification(Action onVerified, Action onNotConfirmed = {}, TextAction onPending = {},
                                       TextAction onError = {}, TextAction onUnverified = {});
};

}  // namespace vorandel
