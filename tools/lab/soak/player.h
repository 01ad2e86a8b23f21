// Presses whatever is on screen, at random moments, also twice and in the middle of animations.
#pragma once

#include <span>
#include <string_view>

#include "lab/sight.h"
#include "lab/soak/books.h"

namespace vorandel::lab {

class Session;

enum class Mood {
    Keen,     // plays the machine and hardly looks at anything else
    Greedy,   // the same, and never turns an extra ball down
    Idle,     // watches, as in automatic play
    Curious,  // tries everything, and what it has seldom tried first
    Frantic,  // doesn't wait for anything
};

class Player {
public:
    explicit Player(Session& session) : session_(session) {}

    // Does one thing.
    void Act(Mood mood);
    void Pause(Mood mood);

    // By "screen/control", with numbered controls as one.
    const Tally& presses() const { return presses_; }
    // The longest that there has been nothing to press, in seconds.
    double longestWait() const { return longestWait_; }

private:
    const SeenControl& Choose(std::span<const SeenControl> controls, Mood mood);
    void Press(const SeenControl& seen);
    Vec2 AnyPoint();

    Session& session_;
    Tally presses_;
    bool isWaiting_ = false;
    double waitingSince_ = 0;
    double longestWait_ = 0;
};

}  // namespace vorandel::lab
