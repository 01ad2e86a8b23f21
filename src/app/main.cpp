#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/desktop.h"
#include "engine/core/build_info.h"
#include "platform/memory.h"

int main(int argc, char** argv) {
    using namespace vorandel;
    ReturnLargeBlocksWhenFreed();
    std::random_device entropy;
    Settings settings{.seed = std::uint64_t{entropy()} << 32 | entropy()};
    bool fullscreen = false;

    CLI::App game("Vorandel: bingo machines and a slot, played for virtual coins.", "vorandel");
    game.set_version_flag("--version", "Vorandel " + BuildInfo().version);
    game.add_flag("--fullscreen", fullscreen, "Fill the screen");
    AddSettingsOptions(game, settings);
    try {
        game.parse(argc, argv);
        PlayOnDesktop(settings, fullscreen);
    } catch (const CLI::ParseError& error) {
        return game.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "vorandel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
