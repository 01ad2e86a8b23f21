// Writes a score as a standard MIDI file.
#pragma once

#include <string>

#include "baker/score.h"

namespace vorandel::baker {

// Track N plays on channel N. Drum tracks pick their kit by bank, as an XG synthesiser expects.
std::string ToMidi(const Score& score);

}  // namespace vorandel::baker
