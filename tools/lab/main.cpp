// The developers' tool: it runs the game's own code without a display.

#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/services.h"
#include "lab/backend_commands.h"
#include "lab/bench.h"
#include "lab/hostile/hostile.h"
#include "lab/machine_rules.h"
#include "lab/script.h"
#include "lab/soak/soak.h"
#include "lab/twin.h"
#include "platform/memory.h"

namespace vorandel::lab {
namespace {

// CLI11 writes the parsed values straight into these fields, and the callback runs during the
// parse, long after this function has returned. The shared pointer that the callback captures
// keeps the fields alive until then; locals would be gone. The other commands are built in the
// same way.
void AddDrive(CLI::App& lab) {
    struct Arguments {
        DriverOptions options;
        std::string script;
        std::string trace;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App& drive = *lab.add_subcommand("drive", "Play the real application from a script");
    drive.add_option("script", arguments->script, "A file, or - for standard input")->required();
    drive.add_option("--seed", arguments->options.settings.seed);
    drive.add_flag("--log", arguments->options.printLog, "Print the game's log to standard error");
    drive.add_option("--trace", arguments->trace, "Write each exchange with the backend to this file, as JSON");
    AddSettingsOptions(drive, arguments->options.settings);
    drive.footer("Script lines (# starts a comment):\n" + ScriptHelp());
    drive.callback([arguments] {
        std::ifstream file(arguments->script);
        // For - the file stays unopened, which is no error, as the script then comes from standard
        // input.
        if (arguments->script != "-" && !file) throw std::invalid_argument("can't read " + arguments->script);
        // This must be set before the driver is made, since the driver takes the options in its
        // constructor.
        if (!arguments->trace.empty()) arguments->options.onLaunch = TraceTo(arguments->trace);
        Driver driver(arguments->options);
        RunScript(driver, arguments->script == "-" ? std::cin : file, std::cout);
    });
}

// The report goes to standard output and the script that repeats a violation to standard error, so
// that each can be saved to a file of its own.
void AddSoak(CLI::App& lab) {
    const auto request = std::make_shared<SoakRequest>();
    CLI::App& soak = *lab.add_subcommand("soak", "Play at random under faults and restarts, and check every coin");
    soak.add_option("--seed", request->seed)->required();
    soak.add_option("--hours", request->hours, "Of game time")->required()->check(CLI::PositiveNumber);
    soak.add_option("--scene", request->scene, "Only this machine, or Menu");
    soak.add_option("--games", request->games, "End after this many games")->check(CLI::PositiveNumber);
    soak.add_flag("--calm", request->calm, "No faults, clock jumps or crashes");
    soak.add_option("--first", request->setUp, "A script line to run first, such as \"plant leak\"");
    soak.footer("After a violation, standard error is a script on which drive fails in the same way.");
    soak.callback([request] {
        const SoakReport report = Soak(*request);
        std::cout << report.Json() << std::endl;
        if (report.violation.empty()) return;
        std::cerr << report.script;
        // CLI11 treats this type as a plain exit code, 1 by default, and prints nothing for it. An
        // ordinary exception would make main add a message line to the script on standard error.
        throw CLI::RuntimeError();
    });
}

// Without --scene the name stays empty, and Bench is called with that.
void AddBench(CLI::App& lab) {
    const auto scene = std::make_shared<std::string>();
    CLI::App& bench = *lab.add_subcommand("bench", "Time the steps and frames of each scene at its busiest");
    bench.add_option("--scene", *scene, "Only this one");
    bench.callback([scene] { Bench(*scene, std::cout); });
}

// The options that aren't required keep the values that HostileRequest gives them. A run that
// finds a failure throws, so that the exit code is 1 and scripts can tell.
void AddHostile(CLI::App& lab) {
    const auto request = std::make_shared<HostileRequest>();
    CLI::App& hostile = *lab.add_subcommand("hostile", "Feed the game spoilt data; it must neither crash nor hang");
    hostile.add_option("--cases", request->cases)->required()->check(CLI::PositiveNumber);
    hostile.add_option("--seed", request->seed);
    hostile.add_option("--first", request->first, "The number of the first case")->check(CLI::NonNegativeNumber);
    hostile.add_option("--kind", request->kind, "Only answers, title, preferences, receipts or pictures");
    // Whole tours take far longer than probes, so they are rationed. Zero must be allowed here,
    // which is why the check is for a number that isn't negative.
    hostile.add_option("--tour-every", request->tourEvery, "One case in so many plays the whole application; 0: none")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    hostile.add_flag("--log", request->printLog, "Print the game's log to standard error");
    hostile.callback([request] {
        if (!RunHostile(*request, std::cout)) throw std::runtime_error("the game failed on hostile data");
    });
}

// Lines, letter, jackpot and ball are optionals that stay empty unless given, so the rules can
// tell an absent letter from letter 0, which is a real one.
void AddPay(CLI::App& lab) {
    struct Arguments {
        std::string machine;
        PayRequest request;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App& pay = *lab.add_subcommand("pay", "Print what a marked card or a grid of symbols pays");
    pay.add_option("machine", arguments->machine)->required();
    // Takes as many values as follow the machine's name: one for each cell of a card, or the rows
    // of the slot in one.
    pay.add_option("marks", arguments->request.marks, "A card's cells in order, or TOP/MIDDLE/BOTTOM of the slot");
    pay.add_option("--bet", arguments->request.bet, "Bet per card or per line")->required()->check(CLI::PositiveNumber);
    pay.add_option("--lines", arguments->request.lines, "The slot's pay lines");
    pay.add_option("--letter", arguments->request.letter, "The letter game's letter, from 0 (F) to 7 (M)");
    pay.add_option("--jackpot", arguments->request.jackpot, "The card is one of four open ones, with this jackpot live")
        ->check(CLI::PositiveNumber);
    pay.add_option("--ball", arguments->request.ball,
                   "The ball, from 1, that marks the card's last cell: past the draw, an extra ball")
        ->check(CLI::PositiveNumber);
    pay.callback([arguments] {
        // The rules look their services up globally, so this object must exist before they are
        // called, though nothing here names it again.
        Services services;
        std::cout << FindMachineRules(arguments->machine).pay(arguments->request) << '\n';
    });
}

// Progress goes to standard error, which leaves the report alone on standard output for a program
// to read.
void AddTwin(CLI::App& lab) {
    const auto request = std::make_shared<TwinRequest>();
    CLI::App& twin = *lab.add_subcommand(
        "twin", "Play a machine's real scene and sim from one seed with the same choices, and compare every game");
    twin.add_option("machine", request->machine)->required();
    twin.add_option("--games", request->games)->check(CLI::PositiveNumber)->capture_default_str();
    twin.add_option("--bet", request->bet, "Bet per card")->check(CLI::PositiveNumber)->capture_default_str();
    twin.add_option("--extras", request->extras, "Most extra balls bought in a game")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    twin.add_option("--seed", request->seed, "Of the application")->capture_default_str();
    twin.callback([request] {
        const TwinReport report =
            PlayTwins(*request, [](std::int64_t games) { std::cerr << games << " games the same\n"; });
        // Printed before the test below, so that the report of a difference is seen as well as the
        // failure.
        std::cout << report.Json() << '\n';
        if (!report.difference.empty()) throw std::runtime_error("the scene and sim played different games");
    });
}

void AddSim(CLI::App& lab) {
    struct Arguments {
        std::string machine;
        SimRequest request;
    };
    const auto arguments = std::make_shared<Arguments>();
    // A short name for use while the options are declared. The callback captures the shared
    // pointer instead, because a reference wouldn't keep the request alive.
    SimRequest& request = arguments->request;
    CLI::App& sim = *lab.add_subcommand("sim", "Play a machine's rules alone and print what they return");
    sim.add_option("machine", arguments->machine)->required();
    sim.add_option("--games", request.games)->required()->check(CLI::PositiveNumber);
    sim.add_option("--bet", request.bet, "Bet per card or per line")->required()->check(CLI::PositiveNumber);
    // Cards, lines and visit stay empty when they aren't given, which leaves the choice to the
    // rules of the machine.
    sim.add_option("--cards", request.cards, "Open cards");
    sim.add_option("--extras", request.extras, "Most extra balls bought in a game")->check(CLI::NonNegativeNumber);
    sim.add_option("--lines", request.lines, "The slot's pay lines");
    sim.add_option("--visit", request.visit, "Games in each visit to the machine")->check(CLI::PositiveNumber);
    sim.add_option("--balance", request.balance, "The balance that the rules see")->check(CLI::NonNegativeNumber);
    sim.add_option("--seed", request.seed);
    // The file is checked during the parse, so a wrong path is reported before any game is played.
    sim.add_option("--tuning", request.tuningFile, "A StatsParameters file")->check(CLI::ExistingFile);
    sim.callback([arguments] {
        Services services;
        // An unknown machine or a bad request throws std::invalid_argument, which main turns into
        // a message and exit code 1.
        std::cout << FindMachineRules(arguments->machine).sim(arguments->request) << '\n';
    });
}

}  // namespace
}  // namespace vorandel::lab

// Each Add function only declares a command. The chosen one does its work in a callback inside the
// parse, so errors from the game's code come out of the parse as well.
int main(int argc, char** argv) {
    using namespace vorandel::lab;
    // Called before the commands are even declared, so that it holds for whatever they allocate.
    vorandel::ReturnLargeBlocksWhenFreed();
    CLI::App lab("Runs Vorandel's own code without a display.", "vorandel-lab");
    // Exactly one command must be named; none at all is a parse error.
    lab.require_subcommand(1);
    AddDrive(lab);
    AddPay(lab);
    AddSim(lab);
    AddTwin(lab);
    AddHostile(lab);
    AddSoak(lab);
    AddBench(lab);
    try {
        lab.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11's errors are standard exceptions too, so they have to be caught first. A request
        // for help also arrives here, and exit prints the text and returns 0 for it.
        return lab.exit(error);
    } catch (const std::exception& error) {
        // Everything else that a command throws ends here, so a failure in the game's code gives
        // one message and exit code 1 instead of an abort.
        std::cerr << "vorandel-lab: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
