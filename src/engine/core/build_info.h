// What kind of build is running. It is data, not a preprocessor switch, so that development tools always compile and a
// test can turn them on.
#pragma once

#include <string>

#include "engine/core/services.h"

namespace vorandel {

struct BuildInfo {
    // Starts as what was compiled.
    BuildInfo();

    std::string version;
    bool development;
};

inline bool IsDevelopmentBuild() { return AppState<BuildInfo>().development; }

}  // namespace vorandel
