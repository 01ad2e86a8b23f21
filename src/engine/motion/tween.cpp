/*
 * Runs timed changes of a node's values from a component that the first tween adds to the node.
 * The public functions build a closure over the value to change and hand it to Run, which queues
 * it; the component's update then advances the tweens in the order they were added. Stopping or
 * finishing only marks a tween as ended, and the update removes the marked ones after its loop.
 */
#include "engine/motion/tween.h"

#include "engine/draw/canvas.h"

namespace vorandel::tween {
namespace {

// Absorbs rounding, so that a tween of twelve steps never takes a thirteenth.
constexpr float kTolerance = 1e-4f;

struct Tween {
    std::function<void(float)> apply;
    Options options;
    double elapsed = 0;
    bool ended = false;

    // An ended tween may still be in the list until the next update, so it must not match.
    bool Matches(std::string_view name) const { return !ended && (name.empty() || options.name == name); }

    void Advance() {
        elapsed += options.realTime ? kStepSeconds : Time::DeltaTime();
        const double running = elapsed - options.delay;
        // During the delay `apply` isn't called, so the value is left alone.
        if (running < 0) return;
        // A time of 0 counts as one full lap, which completes an unlooped tween at once and avoids
        // dividing by zero.
        const double laps = options.time > 0 ? running / options.time : 1;
        double progress = laps;
        switch (options.loop) {
            case Loop::None: ended = laps >= 1 - kTolerance; break;
            case Loop::Repeat: progress = std::fmod(laps, 1); break;
            // Folds every second lap back: 1.25 laps give 1 - 0.25 = 0.75.
            case Loop::PingPong: progress = 1 - std::abs(1 - std::fmod(laps, 2)); break;
        }
        // Kept apart from `ended`, because `apply` may stop this very tween, and that must not
        // count as completion.
        const bool completes = ended;
        apply(completes ? 1 : Eased(options.ease, static_cast<float>(progress)));
        if (completes && options.onComplete) options.onComplete();
    }
};

class Tweens final : public Component {
public:
    std::vector<std::shared_ptr<Tween>> running;

private:
    void OnUpdate() override {
        // A tween's callbacks may start or stop others.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            if (const auto tween = running[i]; !tween->ended) tween->Advance();
        }
        std::erase_if(running, [](const auto& tween) { return tween->ended; });
    }
};

template <class Value>
void Between(Node& node, Value& value, Value to, Options options) {
    // The start is captured now, not when the delay is over. At 1 the target is assigned as it is,
    // so that rounding in Lerp can't leave the value slightly off.
    Run(
        node, [&value, from = value, to](float t) { value = t == 1 ? to : Lerp(from, to, t); }, std::move(options));
}

void Punch(Node& node, Vec2& value, Vec2 amount, Options options) {
    constexpr float kSwings = 2.5f;
    const auto apply = [&value, rest = value, amount](float t) {
        // The sine is 0 at the start and the squared factor is 0 at the end, so both meet the rest
        // value. At 0.1 the sine peaks, giving 0.81 of the amount.
        value = rest + amount * (std::sin(Radians(360 * kSwings * t)) * (1 - t) * (1 - t));
    };
    Run(node, apply, std::move(options));
}

}  // namespace

void Run(Node& node, std::function<void(float)> apply, Options options) {
    node.GetOrAdd<Tweens>().running.push_back(std::make_shared<Tween>(Tween{std::move(apply), std::move(options)}));
}

void MoveTo(Node& node, Vec2 position, Options options) { Between(node, node.position, position, std::move(options)); }

void ScaleTo(Node& node, Vec2 scale, Options options) { Between(node, node.scale, scale, std::move(options)); }

void RotateTo(Node& node, float degrees, Options options) { Between(node, node.rotation, degrees, std::move(options)); }

void FadeTo(Node& node, float alpha, Options options) {
    Between(node, node.GetOrAdd<CanvasGroup>().alpha, alpha, std::move(options));
}

void MoveFrom(Node& node, Vec2 position, Options options) {
    // The exchange puts the node at the given position and yields the old one as target. It is
    // done before MoveTo reads its start, so the node also waits there during a delay.
    MoveTo(node, std::exchange(node.position, position), std::move(options));
}

void ScaleFrom(Node& node, Vec2 scale, Options options) {
    ScaleTo(node, std::exchange(node.scale, scale), std::move(options));
}

void PunchPosition(Node& node, Vec2 amount, Options options) { Punch(node, node.position, amount, std::move(options)); }

void PunchScale(Node& node, Vec2 amount, Options options) { Punch(node, node.scale, amount, std::move(options)); }

int Count(const Node& node, std::string_view name) {
    const Tweens* tweens = node.Get<Tweens>();
    if (!tweens) return 0;
    return static_cast<int>(std::ranges::count_if(tweens->running, [name](const auto& t) { return t->Matches(name); }));
}

void Stop(Node& node, std::string_view name) {
    const Tweens* tweens = node.Get<Tweens>();
    if (!tweens) return;
    // Marking instead of erasing lets a callback call this while the update is walking the list.
    for (const auto& tween : tweens->running) tween->ended |= tween->Matches(name);
}

}  // namespace vorandel::tween
