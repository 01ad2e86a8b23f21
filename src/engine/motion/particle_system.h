// Many short-lived sprites: coins, sparks, confetti. They draw on a random source of their own, so they never change
// how a game comes out.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/draw/sprite.h"
#include "engine/scene/visual.h"

namespace vorandel {

// Each particle takes a value between the two.
struct Spread {
    float low = 0, high = low;
};

struct ParticleStyle {
    std::vector<Sprite> sprites;  // each particle takes one
    std::vector<Color> colors;    // likewise; white when empty
    bool additive = false;

    int burst = 0;       // at once on `Play`
    float rate = 0;      // a second, while playing
    float duration = 0;  // of the emission; 0 goes on until `Stop`
    Vec2 area;           // the rectangle around the node in which they are born

    Spread life{1};
    Spread size{24};  // the width, in pixels
    Spread speed{100};
    Spread direction{0, 360};  // degrees, counter-clockwise from the right
    Spread spin;               // degrees a second
    Spread flip;               // turns a second about the upright axis, as a tossed coin
    Vec2 gravity;
    float drag = 0;        // the share of its speed that it loses in a second
    float endScale = 1;    // of its size, at the end of its life
    float fadeIn = 0;      // the first share of its life
    float fadeOut = 0.3f;  // the last share of its life

    bool worldSpace = false;  // they stay behind when the node moves, as a trail
    bool playOnEnable = false;
};

class ParticleSystem final : public Visual {
public:
    explicit ParticleSystem(ParticleStyle look);

    ParticleStyle style;

    void Play();
    // Ends the emission; those in the air live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin, turn, flip;
        std::size_t sprite;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace vorandel
