// A spin from the step that charges it to the step that ends it, kept with the preferences, and the one settlement of
// what it still owes. The slot settles a spin so when it is left in the middle of one, and the next start settles a
// spin that the game died in the middle of, with no slot on screen.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "slot/rules/pay_table.h"

namespace vorandel {

struct SpinUnderWay {
    int betPerLine = 0;
    int lines = 0;
    SlotGrid grid{};
    // Of the spin's wins, in line order: how many are in the pending win, and how many of those have been through their
    // jackpot.
    std::size_t awarded = 0;
    std::size_t jackpotsSettled = 0;

    // None when no spin is stored. A damaged or foreign record is logged and deleted, and none is returned.
    static std::optional<SpinUnderWay> Load();
    // In the step that charges the spin, and in each that moves a part of it into the pending win or the balance.
    void Store() const;

    std::vector<LineWin> Wins() const { return FindLineWins(grid, lines); }
};

// Stops at the largest int.
void AddToPendingWin(int coins);

// In this very step, without a show: the wins that aren't in the pending win yet go there, the jackpots still due are
// paid if the spin's bet makes them live, and the spin ends.
void SettleSpin(SpinUnderWay& spin, JackpotFeeder& feeder);
// Feeds a pool with what the spin lost, if it lost, and deletes the stored spin. Returns the pool that was fed.
std::optional<SlotJackpot> EndSpin(const SpinUnderWay& spin, JackpotFeeder& feeder);

// At a start, before the first scene: settles the spin that the last run died in the middle of, if there is one. Nobody
// is logged in yet, so its jackpots wait in the batch for the account's next login.
void SettleSpinLeftUnderWay();

}  // namespace vorandel
