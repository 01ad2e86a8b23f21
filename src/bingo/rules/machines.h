// The nine bingo machines, a row each. Adding a machine is its row here, its folder under machines/ and its scene's
// line in the catalog.
#pragma once

#include <span>
#include <string_view>

#include "bingo/rules/machine_row.h"

namespace vorandel {

// In the order in which the machines unlock, as kBingos lists them.
std::span<const MachineRow> MachineRows();

// Throws std::invalid_argument, naming the machines that there are.
const MachineRow& FindMachineRow(std::string_view name);

}  // namespace vorandel
