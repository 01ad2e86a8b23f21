// `vorandel-lab soak`: a seeded random player in the real application, under troubles and under the audit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/soak/books.h"

namespace vorandel::lab {

struct SoakRequest {
    std::uint64_t seed = 1;
    // Of game time.
    double hours = 1;
    // The run ends sooner once this many games have been played.
    std::optional<std::int64_t> games;
    // The one machine to play, or the lobby; empty for all.
    std::string scene;
    // Without faults, clock jumps and restarts.
    bool calm = false;
    // Script lines that run first.
    std::vector<std::string> setUp;
};

struct SoakReport {
    // One line.
    std::string Json() const;

    std::uint64_t seed = 0;
    double hours = 0;
    double speed = 0;  // game time over real time
    int restarts = 0;
    int faults = 0;
    Tally covered;
    Tally presses;
    // A run stops at its first violation. With the same seed, `drive` fails in the same way on the script.
    std::string violation;
    std::string script;
};

SoakReport Soak(const SoakRequest& request);

}  // namespace vorandel::lab
