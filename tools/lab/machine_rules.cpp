#include "lab/machine_rules.h"

#include <stdexcept>

#include "lab/bingo_rules.h"
#include "lab/slot_rules.h"

namespace vorandel::lab {

const MachineRules& FindMachineRules(std::string_view name) {
    static const std::vector<MachineRules> kMachines = {
        // Bingo
        {"Lampora", PayLampora, SimLampora},
        {"LamporaMobile", PayLamporaMobile, SimLamporaMobile},

        // Slot
        {"Grimsel", PaySlot, SimSlot},
    };
    std::string known;
    for (const MachineRules& machine : kMachines) {
        if (machine.name == name) return machine;
        known += ' ' + std::string(machine.name);
    }
    throw std::invalid_argument("no machine is called " + std::string(name) + "; there are:" + known);
}

void CheckBet(int bet) {
    constexpr int kLargestBet = 10'000;
    if (bet > kLargestBet) throw std::invalid_argument("--bet is at most " + std::to_string(kLargestBet));
}

}  // namespace vorandel::lab
