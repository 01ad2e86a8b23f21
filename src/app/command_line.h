// The options that the game and the lab have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "app/settings.h"

namespace vorandel {

inline void AddSettingsOptions(CLI::App& command, Settings& settings) {
    command.add_option("--data-dir", settings.dataFolder, "The folder of the player's files");
}

}  // namespace vorandel
