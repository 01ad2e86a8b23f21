// The options that the game and the lab have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "app/settings.h"

namespace vorandel {

// The options are bound to the fields of the caller's settings and written when the command line
// is parsed, so the settings have to outlive the parsing. An option that isn't given leaves its
// field as it was.
inline void AddSettingsOptions(CLI::App& command, Settings& settings) {
    command.add_option("--data-dir", settings.dataFolder, "The folder of the player's files")->type_name("DIR");

    BackendSettings& backend = settings.backend;
    CLI::Option* live =
        command.add_option("--title-id", backend.titleId, "Play on the live service, as this title")->type_name("ID");
    command.add_option("--backend-file", backend.backendFile, "The embedded backend's file; copies may share one")
        ->type_name("FILE")
        ->excludes(live);
    command.add_option("--title-data", backend.titleDataFile, "The embedded backend's remote configuration, as JSON")
        ->type_name("FILE")
        ->excludes(live);
    // The help shows the value that the field holds at this moment as the default.
    command.add_option("--starting-coins", backend.startingCoins, "What the embedded backend gives a new account")
        ->type_name("N")
        ->capture_default_str()
        ->excludes(live);
}

}  // namespace vorandel
