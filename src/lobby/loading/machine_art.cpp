/*
 * Joins a folder, the scene's name in lower case and an optional suffix, so that Corimba gives
 * posters/corimba_tile, and returns an empty sprite where no such image exists.
 */
#include "lobby/loading/machine_art.h"

#include "foundation/strings.h"

namespace vorandel {
namespace {

Sprite Find(std::string name, std::string_view scene, std::string_view suffix = {}) {
    name += ToLowerAscii(std::string(scene));
    name += suffix;
    return Sprite::Exists(name) ? Sprite(name) : Sprite();
}

}  // namespace

Sprite LoadingPicture(std::string_view scene) { return Find("posters/", scene); }

Sprite TilePicture(std::string_view scene) { return Find("posters/", scene, "_tile"); }

Sprite MachineLogo(std::string_view scene) { return Find("logos/", scene); }

}  // namespace vorandel
