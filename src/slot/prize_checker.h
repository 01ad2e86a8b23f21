// Turns a spin's symbols into its wins, showing them one by one, and keeps the pending win ("prêmio") that the lines
// and the bonus games add to until the player collects it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "slot/spin_under_way.h"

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

    // Stores the spin that has just been charged and drawn, in the step of its charge.
    void BeginSpin();
    // Evaluates the spin with the bet and the lines that it was charged for.
    void Verify() { StartRoutine(Verifying()); }
    // Settles the spin under way in this very step, without its show: the wins that it hasn't shown yet go into the
    // pending win, its jackpots are paid and its loss feeds a pool. However the slot is left, the spin that the player
    // paid for pays in full, as it does at the next start if the game dies in the middle of it.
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
    // From the charge to the end of the evaluation, as stored: how far the evaluation has got. Then the spin's wins.
    std::optional<SpinUnderWay> spin_;
    std::vector<LineWin> wins_;
};

}  // namespace vorandel
