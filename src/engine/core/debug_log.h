// The plain log, a line at a time. It goes wherever the application listens: standard error in the game.
#pragma once

#include <string_view>

#include "engine/core/services.h"
#include "engine/core/signal.h"

namespace vorandel {

struct DebugLog {
    Signal<std::string_view> onLine;
};

inline void DebugPrint(std::string_view line) { AppState<DebugLog>().onLine.Emit(line); }

}  // namespace vorandel
