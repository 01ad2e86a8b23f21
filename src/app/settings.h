// What a launch can be told, by the command line of the game or of the lab.
#pragma once

#include <cstdint>
#include <string>

namespace vorandel {

struct Settings {
    std::string dataFolder;
    std::uint64_t seed = 1;
};

}  // namespace vorandel
