/*
 * `Fly` runs a caption's whole life in one routine: it slides to `cam`, sounds, pulses, drifts off
 * and destroys its node. Nobody needs to put it away.
 */
#include "machines/common/flying_caption.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "machines/common/slide.h"

namespace vorandel {
namespace {

constexpr std::array kPulse = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.9f, 0.8f, 0.7f};
constexpr double kPulseStep = 0.1;

}  // namespace

void FlyingCaption::OnStart() { StartRoutine(Fly()); }

Routine FlyingCaption::Fly() {
    co_await SlideTo(node(), cam, speed);
    if (sndGratis) sndGratis->Play();
    // Eight steps of 0.1 seconds: it swells from 0.6 to full size and shrinks to 0.7.
    for (const float scale : kPulse) {
        node().scale = Uniform(scale);
        co_await Seconds(kPulseStep);
    }
    // Off to the left, and toward the middle of the screen's height, until it is out of sight.
    while (node().IsOnScreen()) {
        co_await NextFrame();
        // The target stays one unit ahead of the node, so it keeps moving left.
        StepToward(node(), {node().position.x - 1, 0}, speed);
    }
    node().Destroy();
}

FlyingCaption& AddFlyingCaption(Node& parent, std::string_view key, const CaptionLook& look, Vec2 from, Vec2 to) {
    Node& node = AddImage(parent, look.picture, from).node();
    node.name = "textoGratis";
    // `Fly` reads the fields set below, so they must be in place before `OnStart`.
    auto& caption = node.Add<FlyingCaption>();
    caption.cam = to;
    kit::Label(node, std::string(key), kit::Counter(look.textSize.y), look.textPlace, look.textSize);
    caption.sndGratis = &node.Add<AudioSource>(look.sound);
    return caption;
}

}  // namespace vorandel
