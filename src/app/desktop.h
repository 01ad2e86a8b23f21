// Runs the game in a window, in real time, until the player leaves.
#pragma once

#include "app/settings.h"

namespace vorandel {

// Throws, with words for the player, when the game can't start or its last changes can't be saved.
void PlayOnDesktop(const Settings& settings, bool fullscreen);

}  // namespace vorandel
