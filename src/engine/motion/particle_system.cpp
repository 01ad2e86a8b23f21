/*
 * Simulates short-lived sprites and draws them as coloured quads. Emit fills particles_ with
 * random draws from the style, up to a cap; OnUpdate moves the particles, drops the expired and
 * emits what the rate calls for. Position and velocity are carried from step to step, while Paint
 * works out spin, flip, scale and fade afresh from a particle's age.
 */
#include "engine/motion/particle_system.h"

#include "engine/draw/painter.h"

namespace vorandel {
namespace {

constexpr std::size_t kMostParticles = 600;

// Shared by the application; a new system forks its own source from it.
struct ParticleSeeds {
    Random random;
};

// 0 at the edge of a life, rising to 1 over `share` of it.
float Ramp(float fromEdge, float share) { return share > 0 ? Clamp01(fromEdge / share) : 1; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle look)
    : style(std::move(look)), random_(AppState<ParticleSeeds>().random.Fork()) {}

void ParticleSystem::Play() {
    // With a burst alone nothing is left to emit, and IsPlaying then lasts until the final
    // particle is gone.
    emitting_ = style.rate > 0;
    elapsed_ = 0;
    Emit(style.burst);
}

void ParticleSystem::Emit(int count) {
    // The remainder in `pick` needs a list that isn't empty.
    if (style.sprites.empty()) return;
    const auto draw = [this](Spread spread) { return random_.Range(spread.low, spread.high); };
    const auto pick = [this](const auto& list) { return static_cast<std::size_t>(random_.Next() % list.size()); };
    // Only the birthplace goes through this transform; heading, speed and size are not turned or
    // scaled by the node.
    const Transform space = style.worldSpace ? node().WorldTransform() : Transform{};
    // What exceeds the cap is dropped, not put off: with 590 alive, a count of 50 adds 10.
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        const Vec2 offset{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
        const Vec2 heading = Direction(draw(style.direction));
        // Drawn ahead of the rest, because a particle gets a random starting angle or turn only if
        // it spins or flips.
        const float spin = draw(style.spin), flip = draw(style.flip);
        particles_.push_back({.position = space.Apply(offset * style.area),
                              .velocity = heading * draw(style.speed),
                              .age = 0,
                              .life = draw(style.life),
                              .size = draw(style.size),
                              .angle = spin != 0 ? draw({0, 360}) : 0,
                              .spin = spin,
                              .turn = flip != 0 ? draw({0, 1}) : 0,
                              .flip = flip,
                              .sprite = pick(style.sprites),
                              .color = style.colors.empty() ? kWhite : style.colors[pick(style.colors)]});
    }
}

void ParticleSystem::OnEnable() {
    if (style.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Time::DeltaTime();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Drag acts on the current velocity: 100 with a drag of 0.5 loses 1 in a step of 0.02
        // seconds.
        particle.velocity += (style.gravity - particle.velocity * style.drag) * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Comes before the emission, so that the expired free their places under the cap.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    owed_ += style.rate * seconds;
    // Whole particles are born and the fraction is carried on: at 0.6 a step, the first step gives
    // none and the second gives one, leaving 0.2.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    elapsed_ += seconds;
    if (style.duration > 0 && elapsed_ >= style.duration) Stop();
}

void ParticleSystem::Paint(Painter& painter) {
    // World positions already include the node's placement, so the painter's own transform has to
    // be cancelled.
    const Transform space = style.worldSpace ? painter.transform().Inverse() : Transform{};
    for (const Particle& particle : particles_) {
        // The style is public and may have been given a shorter list since the particle was born;
        // the remainder keeps the index within it.
        const Sprite& sprite = style.sprites[particle.sprite % style.sprites.size()];
        // Width 1 and height in proportion: a sprite of 32 by 16 gives 1 by 0.5.
        const Vec2 shape = sprite.size() / sprite.size().x;
        const float progress = particle.age / particle.life;
        const Vec2 size = shape * (particle.size * Lerp(1, style.endScale, progress));
        // Narrows the quad to fake a turn: a quarter turn gives 0, edge-on, and half a turn gives
        // -1, mirrored.
        const float facing = std::cos(Radians(360 * (particle.turn + particle.flip * particle.age)));
        const Transform place =
            space * Transform::From(particle.position, particle.angle + particle.spin * particle.age,
                                    {size.x * facing, size.y});
        Color color = particle.color;
        // With a fadeOut of 0.3, a progress of 0.85 leaves 0.15 / 0.3, half the opacity.
        color.a *= Ramp(progress, style.fadeIn) * Ramp(1 - progress, style.fadeOut);
        // One resolution for all of a system's particles keeps them in one batch.
        painter.Fill(painter.RegionOf(sprite, shape * style.size.high),
                     {{{place.Apply({-0.5f, 0.5f}), {0, 0}, color},
                       {place.Apply({0.5f, 0.5f}), {1, 0}, color},
                       {place.Apply({0.5f, -0.5f}), {1, 1}, color},
                       {place.Apply({-0.5f, -0.5f}), {0, 1}, color}}},
                     style.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace vorandel
