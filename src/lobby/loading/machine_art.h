// The pictures that stand for a machine outside its own scene, by the name of that scene. Each is none where there is
// no such picture.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"

namespace vorandel {

// Fills the screen while the machine loads.
Sprite LoadingPicture(std::string_view scene);
// The middle of the loading picture, upright.
Sprite TilePicture(std::string_view scene);
Sprite MachineLogo(std::string_view scene);

}  // namespace vorandel
