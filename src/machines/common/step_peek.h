// A peek at a ball in a fixed number of steps, one a press: whatever covers the ball gives way step by step, and the
// last step uncovers it. The machine says how each step looks; the peek keeps the count, takes no step while the
// machine says the last one is still moving, and takes none after the ball is uncovered until it starts again.
#pragma once

#include <functional>

namespace vorandel {

class StepPeek {
public:
    // Shows step `step`, from 1 to the last, which uncovers the ball.
    using Show = std::function<void(int step)>;

    StepPeek(int steps, Show show, std::function<bool()> busy = {});

    // The next step, unless the ball is uncovered or a step is still moving. Whether it was taken.
    bool Advance();
    int Step() const { return step_; }
    int Steps() const { return steps_; }
    bool Started() const { return step_ > 0; }
    bool Uncovered() const { return step_ == steps_; }
    // Covered again, from the first step: at each new peek, and when the offer or the game ends.
    void Restart() { step_ = 0; }

private:
    int steps_;
    Show show_;
    std::function<bool()> busy_;
    int step_ = 0;
};

}  // namespace vorandel
