#include "machines/common/slide.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace vorandel {

Routine SlideTo(Node& node, Vec2 target, float speed) {
    while (node.position != target) {
        co_await NextFrame();
        node.position = MoveTowards(node.position, target, speed * kUnit * Time::DeltaTime());
    }
}

}  // namespace vorandel
