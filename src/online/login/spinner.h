// The busy spinner, as the steps of a login or a link use it.
#pragma once

#include "lobby/loading/load_spin_manager.h"

namespace vorandel {

// Shows the spinner, and leaves it up long enough not to flicker.
inline Routine ShowingSpinner() {
    constexpr float kSettleSeconds = 0.5f;
    LoadSpinManager::instance().Show();
    co_await Seconds(kSettleSeconds);
}

}  // namespace vorandel
