// Everything that a script line can say.
#pragma once

#include <vector>

#include "lab/script.h"

namespace vorandel::lab {

std::vector<Command> AllCommands();

}  // namespace vorandel::lab
