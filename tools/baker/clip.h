// Renders a score to an Ogg Vorbis file.
#pragma once

#include "baker/master.h"
#include "baker/system.h"

namespace vorandel::baker {

void BakeClip(const Score& score, const fs::path& target);

Audio ReadClip(const fs::path& path);
double ClipSeconds(const fs::path& path);

}  // namespace vorandel::baker
