// Counts objects, routines and memory each time that the player is back in the lobby. Screens are made when they are
// first needed and then stay, so a count may set a few records; one that keeps setting them is a leak.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "lab/soak/books.h"

namespace vorandel::lab {

class Census {
public:
    // Throws at a leak. The highest counts go in the tally.
    void Take(Tally& tally);

private:
    struct Record {
        std::size_t count = 0;
        int timesSet = 0;
    };

    // A count that is less than `margin` above the record doesn't set a new one.
    void Note(const std::string& what, std::size_t count, std::size_t margin = 1);

    std::map<std::string, Record> records_;
};

}  // namespace vorandel::lab
