/*
 * Handles two script lines against the running bingo machine: one hands the engine test parameters
 * that single out a prize, the other waits on the card animation. Both throw on words they don't
 * know.
 */
#include "lab/prize_commands.h"

#include <algorithm>
#include <stdexcept>

#include "bingo/bingo.h"
#include "bingo/outcome/raffle_manager.h"
#include "foundation/strings.h"
#include "lab/driver.h"

namespace vorandel::lab {

void ForcePrize(ScriptLine& line) {
    RaffleManager* engine = RaffleManager::Instance();
    if (!engine) throw std::runtime_error("no bingo machine is open");

    // The whole rest of the line is taken, so a prize's name may contain blanks.
    const std::string wanted = line.Rest();
    std::vector<bool> chosen;
    std::string names = "any";
    // `chosen` gets one flag per prize, in the order of GetPrizes. With "any" and no prize of that
    // name, every flag and `found` are false.
    for (const outcome::Prize* prize : engine->GetPrizes()) {
        chosen.push_back(EqualsIgnoreCase(prize->Name, wanted));
        names += ", " + prize->Name;
    }
    const bool found = std::ranges::count(chosen, true) > 0;
    if (!found && wanted != "any") throw std::runtime_error("this machine's prizes are: " + names);
    engine->CurrentTestParameters = {found, chosen};
}

void AwaitCelebration(ScriptLine& line) {
    const std::string event = line.Word();
    if (event != "starts" && event != "ends") throw std::runtime_error("a celebration starts or ends");
    // While no machine is open this is false for "ends" too, so a closed machine doesn't pass for
    // a finished celebration.
    const auto happened = [starts = event == "starts"] {
        return Bingo::HasInstance() && Bingo::instance().IsPlayingPremioAnimation() == starts;
    };
    line.driver.WaitFor(happened, "the celebration");
}

}  // namespace vorandel::lab
