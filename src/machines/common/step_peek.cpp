/*
 * Counts presses up to a fixed number of steps and has the machine draw each one.
 */
#include "machines/common/step_peek.h"

#include <stdexcept>
#include <utility>

namespace vorandel {

StepPeek::StepPeek(int steps, Show show, std::function<bool()> busy)
    : steps_(steps), show_(std::move(show)), busy_(std::move(busy)) {
    if (steps_ < 1 || !show_) throw std::invalid_argument("a peek needs at least one step and a way to show it");
}

bool StepPeek::Advance() {
    if (Uncovered() || (busy_ && busy_())) return false;
    // Counted before it is shown, so with three steps the calls get 1, 2 and 3.
    show_(++step_);
    return true;
}

}  // namespace vorandel
