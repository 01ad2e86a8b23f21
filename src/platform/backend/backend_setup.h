// Picks the backend and sets it up, with everything that goes with it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/services.h"

namespace vorandel {

// In the data folder.
inline constexpr const char* kBackendFileName = "backend.db";

struct BackendSettings {
    // With a title identifier the game plays on the live service, and the other settings mean nothing.
    std::string titleId;
    // In place of the file in the data folder. Copies of the game that share it are devices of one service.
    std::string backendFile;
    // A JSON object whose members are the title data. A member that isn't a text stands for its JSON.
    std::string titleDataFile;
    int startingCoins = 2000;

    std::string EffectiveTitleId() const { return titleId.empty() ? "embedded" : titleId; }
};

// Adds BackendSettings, BackendClient, BackendFaults, LocalIssuer, Analytics and, unless the service is the live one,
// EmbeddedBackend. Needs the Device. Without a data folder nothing is kept. Throws, with words for the user, when a
// setting or a file can't be used.
void InstallBackend(Services& services, const BackendSettings& settings, const std::string& dataFolder,
                    std::uint64_t seed);

}  // namespace vorandel
