// What the lobby's screens ask of the machine being played. Machines lie in higher layers, so each hands in its own
// answers, and leaves out those that it has no use for.
#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/routine.h"

namespace vorandel {

struct CurrentMachine {
    Action showHelp;
    // Pays the pending win just before the machine is left for another, which may be in the middle of a round. Without
    // it the top bar pays the stored pending win.
    std::function<Routine()> payPendingWin;
    // A payout of the machine's own is under way.
    std::function<bool()> isPaying;
    // The top bar has counted up a payment that it credited.
    std::function<void(int amount)> onFinishPaying;

    // These answers hold for as long as their owner lives.
    static void Attach(Object& owner, CurrentMachine answers);
    // All empty where there is no machine.
    static CurrentMachine Get();
};

}  // namespace vorandel
