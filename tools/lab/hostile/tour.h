// A short visit to the whole application: the login, the lobby's screens, a purchase and a round on each machine. It
// passes over what the data has put out of reach, and throws when the player is left with no way on.
#pragma once

#include <string>

#include "lab/hostile/attack.h"

namespace vorandel::lab {

struct TourCounts {
    int lobbies = 0;
    int payments = 0;
    int rounds = 0;
    int frames = 0;
};

// Takes the tour on good data, in that folder.
Samples GatherSamples(const std::string& dataFolder);

void TourUnder(Attack& attack, TourCounts& counts, bool printLog);

}  // namespace vorandel::lab
