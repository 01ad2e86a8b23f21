// Brings a folder of baked assets up to date with its sources (see docs/assets.md).
#pragma once

#include <string>
#include <vector>

#include "baker/system.h"

namespace vorandel::baker {

struct Folders {
    fs::path sources;
    // Belongs to the baker.
    fs::path output;
    // Results by content, shared between bakers. May be empty or unusable.
    fs::path cache;
};

struct Report {
    int baked = 0;
    int fromCache = 0;
    int removed = 0;
    // Each as "file:line: message".
    std::vector<std::string> errors;
};

// A faulty source is reported and doesn't keep the others from being baked.
Report Bake(const Folders& folders);

}  // namespace vorandel::baker
