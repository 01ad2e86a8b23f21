// Shows the slot's three jackpots ("acumulados"), which `SlotPools` keeps on the device, and pays one with a count-up.
#pragma once

#include "engine/scene/component.h"
#include "slot/rules/jackpots.h"

namespace vorandel {

class GrimselGame;
class Text;

class AcumuladoController final : public Component {
public:
    explicit AcumuladoController(GrimselGame& game) : game_(game) {}

    // In the order of SlotJackpot.
    std::array<Text*, kSlotJackpots.size()> textAcumulado{};

    // Creates the pools that don't exist yet, and shows them.
    void Init();
    // Shows what the pool holds now, as after a spin's loss has fed it.
    void ShowPool(SlotJackpot jackpot);
    // Credits the whole pool at once; the count that follows is only for show.
    void SaiAcumulado(SlotJackpot jackpot);
    void UpdateAcumulado(SlotJackpot jackpot, int amount);

    // Whose turn it is to be fed, for as long as the slot is open.
    JackpotFeeder feeder;

private:
    Routine SaindoAcumulado(SlotJackpot jackpot, int balanceBefore, int prize);

    GrimselGame& game_;
    int counting_ = 0;  // one spin can win several jackpots
};

}  // namespace vorandel
