// Turns what the synthesiser rendered into a finished clip: cut or looped, at the game's loudness, and unclipped.
#pragma once

#include <array>
#include <vector>

#include "baker/score.h"

namespace vorandel::baker {

inline constexpr int kSampleRate = 44100;
// No sample goes beyond this, which leaves room for the encoder's overshoot.
inline constexpr float kCeiling = 0.8f;

// Left and right.
using Frame = std::array<float, 2>;
using Audio = std::vector<Frame>;

// Throws `SourceError` when there is nothing to hear.
Audio Master(Audio audio, const Mastering& mastering);

}  // namespace vorandel::baker
