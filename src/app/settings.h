// What a launch can be told, by the command line of the game or of the lab.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/backend_setup.h"

namespace vorandel {

struct Settings {
    std::string dataFolder;
    std::uint64_t seed = 1;
    BackendSettings backend;
};

}  // namespace vorandel
