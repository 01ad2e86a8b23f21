// Turns a spin's symbols into its wins, showing them one by one, and keeps the pending win ("prêmio") that the lines
// and the bonus games add to until the player collects it.
#pragma once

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

private:
    Routine Verifying();
    void Award(const LineWin& win);
    void AwardJackpot(SlotJackpot jackpot);
    void posVerifica();

    GrimselGame& game_;
};

}  // namespace vorandel
