// Locks out a game that is older than the configuration's `ForceVersion`.
#pragma once

#include <string_view>

#include "engine/scene/routine.h"

namespace vorandel::ForceVersionManager {

// A version is two or three whole numbers joined by "."; when either text is anything else, this is false.
bool IsOlder(std::string_view version, std::string_view than);

// For a game that is too old it never ends: the game stands still behind a message that leads to the store page.
Routine CheckingForceVersion();

}  // namespace vorandel::ForceVersionManager
