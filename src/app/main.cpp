#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/desktop.h"
#include "engine/core/build_info.h"
#include "platform/memory.h"

namespace {

// As other command-line programs do: a mistake in the arguments is told on standard error with a pointer to the help,
// and exits with 2, apart from the game's own failures (1).
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace vorandel;
    ReturnLargeBlocksWhenFreed();
    std::random_device entropy;
    Settings settings{.seed = std::uint64_t{entropy()} << 32 | entropy()};
    bool fullscreen = false;

    CLI::App game("Vorandel: bingo machines and a slot, played for virtual coins.", "vorandel");
    game.set_help_flag("-h,--help", "Print this help and exit");
    game.set_version_flag("--version", "Vorandel " + BuildInfo().version, "Print the version and exit");
    game.add_flag("--fullscreen", fullscreen, "Fill the screen; F11 switches while playing");
    AddSettingsOptions(game, settings);
    game.footer(
        "The player's files are kept in $XDG_DATA_HOME/vorandel, or else in ~/.local/share/vorandel.\n"
        "Escape is the back key.");
    try {
        game.parse(argc, argv);
        PlayOnDesktop(settings, fullscreen);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return game.exit(error);
        std::cerr << "vorandel: " << error.what() << "\nTry 'vorandel --help' for more information.\n";
        return kUsageError;
    } catch (const std::exception& error) {
        std::cerr << "vorandel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
