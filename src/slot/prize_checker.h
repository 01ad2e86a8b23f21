// Turns a spin's symbols into its wins, showing them one by one, and keeps the pending win ("prêmio") that the lines
// and the bonus games add to until the player collects it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"
#include "slot/rules/pay_table.h"

namespace vorandel {

class GrimselGame;

class PrizeChecker final : public Component {
public:
    explicit PrizeChecker(GrimselGame& game) : game_(game) {}

    SlotGrid slotTileValues{};
    // Seconds that each win is shown before the next.
    double time = 0;

    // The pending win is a stored value, shared with the bingo machines and the lobby.
    int premio() const;
    void StorePremio(int coins);
    void AddPremio(int coins);
    // Shows the pending win on the top bar, and has the next press of play collect it.
    void SetPremio();

    // Evaluates the spin with the bet and the lines that it was charged for.
    void Verify() { StartRoutine(Verifying()); }
    // Settles the spin under way in this very step, without its show: the wins that it hasn't shown yet go into the
    // pending win, its jackpots are paid and its loss feeds a pool. However the slot is left, the spin that the player
    // paid for pays in full.
    void SettleAtOnce();

private:
    void OnDestroy() override;

    Routine Verifying();
    void BeginEvaluation();
    void Award(const LineWin& win);
    void AwardJackpot(SlotJackpot jackpot);
    // Feeds a pool with what the spin lost, and ends it.
    void EndSpin();
    void posVerifica();

    GrimselGame& game_;
    // The evaluation under way: the spin's wins, how many of them are in the pending win, and how many of those have
    // been through their jackpot.
    std::vector<LineWin> wins_;
    std::size_t awarded_ = 0;
    std::size_t jackpotsSettled_ = 0;
    bool evaluating_ = false;
};

}  // namespace vorandel
