// The part of `vorandel-lab bench` that needs the real game in a window: how soon its first picture shows, and that a
// minimised window draws nothing.
#pragma once

#include <nlohmann/json.hpp>

namespace vorandel::lab {

// Starts the game beside this program on a fresh data folder, on the display of DISPLAY, and stops it again. Without a
// display it says so and checks nothing.
nlohmann::ordered_json CheckLaunch();

}  // namespace vorandel::lab
