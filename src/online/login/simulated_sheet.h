// The frame of every sheet that stands in for a provider's own: sign-in, payment, adverts, review.
#pragma once

#include <string>

#include "foundation/kit/dialog.h"

namespace vorandel {

// Slate with warning stripes, so that nobody takes it for the game's or for the real thing. It lies over the spinner,
// which turns while the game waits for the provider. The title should say "simulated".
kit::Dialog SimulatedSheet(Screen& screen, Vec2 size, std::string title);

}  // namespace vorandel
