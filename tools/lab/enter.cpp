// `Driver::Enter`: the way from wherever the game stands to a scene.

#include "engine/scene/world.h"
#include "lab/driver.h"

namespace vorandel::lab {

void Driver::Enter(std::string_view scene) {
    World::Current().LoadScene(scene);
    Wait(0.1);
}

}  // namespace vorandel::lab
