#include "foundation/anim_utils.h"

#include "foundation/tween_utils.h"

namespace vorandel::AnimUtils {
namespace {

constexpr const char* kGo = "AnimfocusGo";
constexpr const char* kBack = "AnimfocusBack";

}  // namespace

void Focus(Node& node, float amount, float time) {
    if (TweenUtils::IsTween(node, kGo) || TweenUtils::IsTween(node, kBack)) return;
    const Vec2 grown = node.scale + node.scale * amount;
    tween::ScaleTo(node, grown, {.name = kGo, .time = time, .realTime = true});
    // The later tween has the last word in each step, so this is the one that shows.
    tween::ScaleFrom(node, grown, {.name = kBack, .time = time, .realTime = true});
}

}  // namespace vorandel::AnimUtils
