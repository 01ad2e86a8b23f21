// The slot's three progressive jackpots ("acumulados"): what they start from, how spins feed them, when they pay.
#pragma once

#include <array>

namespace vorandel {

enum class SlotJackpot { Min, Med, Max };

inline constexpr std::array kSlotJackpots = {SlotJackpot::Min, SlotJackpot::Med, SlotJackpot::Max};

// A jackpot is paid only with all the lines and at least this bet on each.
constexpr int kSlotJackpotMinBet = 2;
bool AreSlotJackpotsLive(int betPerLine, int lines);

// The value of a new pool, and of one that has just been paid.
int InitialPool(SlotJackpot jackpot);

// Gives a hundredth of what a spin lost to one pool at a time: Med, Max, Min, and round again.
class JackpotFeeder {
public:
    // The pool that the next feed goes to.
    SlotJackpot Turn() const;

    // What that pool, now holding `pool`, gains from a loss. The turn passes on even when the pool is full.
    int Feed(int pool, int loss);

private:
    int acuVez_ = 0;
};

}  // namespace vorandel
