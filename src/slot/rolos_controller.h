// Rolls the five reels ("rolos") and stops them, one after another or all at once, and then starts the spin's one
// evaluation. A rolling reel shows a blurred strip in place of its cells, which already hold the outcome.
#pragma once

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "slot/rules/symbols.h"

namespace vorandel {

class GrimselGame;

class RolosController final : public Component {
public:
    explicit RolosController(GrimselGame& game) : game_(game) {}

    struct Reel {
        Node* strip = nullptr;
        Node* cells = nullptr;
    };
    std::array<Reel, kReels> rolos;

    void Init();
    bool IsRolling() const;
    bool IsRolling(int reel) const { return rolling_[reel]; }

    // Sets all the reels rolling and has the outcome drawn.
    void AnimaRolos();
    // The staggered stop. It gives way as soon as the game's `skip` is set.
    void PrepareStop();
    void StopRolosSudden();
    // Cuts either stop short. Does nothing once the evaluation has begun.
    void EvaluateAtOnce();

private:
    Routine Rolling(int reel);
    Routine StoppingInTurn();
    Routine StoppingAtOnce();
    void Stop(int reel);
    void StopAll();

    GrimselGame& game_;
    std::array<bool, kReels> rolling_{};
    RoutineHandle stopping_;  // the one that will start the evaluation
    Random speeds_;
};

}  // namespace vorandel
