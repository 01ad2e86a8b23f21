/*
 * Keeps one table that gives the bingo machines and the slot the same two operations, and finds a
 * machine in it by its exact name.
 */
#include "lab/machine_rules.h"

#include <stdexcept>

#include "bingo/rules/machines.h"
#include "lab/bingo_rules.h"
#include "lab/slot_rules.h"

namespace vorandel::lab {

const MachineRules& FindMachineRules(std::string_view name) {
    // Built on the first call and kept until the program ends, so the references returned stay
    // valid. The lambdas hold references to the rows, which must therefore live as long.
    static const std::vector<MachineRules> kMachines = [] {
        std::vector<MachineRules> machines;
        for (const MachineRow& row : MachineRows()) {
            machines.push_back({row.name, [&row](const PayRequest& request) { return PayBingo(row, request); },
                                [&row](const SimRequest& request) { return SimBingo(row, request); }});
        }
        machines.push_back({"Grimsel", PaySlot, SimSlot});
        return machines;
    }();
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
