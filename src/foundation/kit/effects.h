// Builders of the shared light and motion. A particle system's `style` can be adjusted after it is made.
#pragma once

#include "engine/draw/image.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"
#include "foundation/kit/style.h"

namespace vorandel::kit {

// Slowly turning beams over a glow, to stand behind a prize.
Node& Rays(Node& parent, Vec2 at = {}, float size = 420, Color color = kGold);

// Twinkles over an area for as long as it is active.
ParticleSystem& Sparkles(Node& parent, Vec2 at, Vec2 area, float perSecond = 6);

// These two wait for `Play`, or for `style.playOnEnable`.
// A fountain of spinning coins.
ParticleSystem& CoinBurst(Node& parent, Vec2 at = {}, int count = 28);
// Falls over the whole picture for a while; `parent` is at the picture's centre.
ParticleSystem& Confetti(Node& parent, float seconds = 1.5f);

// Endless gentle movements that draw the eye.
void Pulse(Node& node, float scale = 1.06f, float seconds = 0.6f);
void Bob(Node& node, float height = 6);

// Makes the node spring into place each time it becomes active.
void PopIn(Node& node);

}  // namespace vorandel::kit
