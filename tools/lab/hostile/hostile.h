// `vorandel-lab hostile`: feeds the game spoilt backend answers, title data, preferences, receipts and pictures. A case
// fails when the game crashes, throws, hangs or leaves the player stuck. Best run in the sanitize build.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vorandel::lab {

struct HostileRequest {
    // A case follows from the seed, its number and its kind.
    std::uint64_t seed = 1;
    int first = 0;
    int cases = 0;
    // Empty for every kind in turn.
    std::string kind;
    // One case in so many of each kind tours the whole application; the others go straight to the readers. 0 for none.
    int tourEvery = 100;
    bool printLog = false;
};

// Prints one line of JSON, and on standard error how to repeat each failed case. False when there was one.
bool RunHostile(const HostileRequest& request, std::ostream& out);

}  // namespace vorandel::lab
