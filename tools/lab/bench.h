// `vorandel-lab bench`: plays each scene at its busiest and times every step and every frame.
#pragma once

#include <iosfwd>
#include <string_view>

namespace vorandel::lab {

// Prints one line of JSON for each scene, or for the one named. Without a display the frames are drawn in memory.
void Bench(std::string_view onlyScene, std::ostream& out);

}  // namespace vorandel::lab
