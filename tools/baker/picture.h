// Reads what the baker must know of an SVG picture, and renders it to PNG.
#pragma once

#include <string>
#include <vector>

#include "baker/system.h"

namespace vorandel::baker {

struct Picture {
    fs::path source;
    int width = 0;
    int height = 0;
    // Left, top, right, bottom; or empty.
    std::vector<int> slice;
    // The source and every file that it takes in: all that its look depends on.
    std::string content;
};

// Throws `SourceError` for a bad size or slice, and for references that the renderer would silently drop.
Picture ReadPicture(const fs::path& source);

void BakePicture(const Picture& picture, int scale, const fs::path& target);

}  // namespace vorandel::baker
