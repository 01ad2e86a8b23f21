// Keeps the slot's three jackpots ("acumulados") on the device, shows them, feeds them and pays them.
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

    // Creates the pools that don't exist yet.
    void Init();
    // Feeds one pool from what a spin lost.
    void SetAcumulado(int loss);
    // Credits the whole pool at once; the count that follows is only for show.
    void SaiAcumulado(SlotJackpot jackpot);
    // Credits the whole pool without the show, as a spin settled on the way out does. Returns what it paid.
    int PayAtOnce(SlotJackpot jackpot);
    void UpdateAcumulado(SlotJackpot jackpot, int amount);

private:
    Routine SaindoAcumulado(SlotJackpot jackpot, int balanceBefore, int prize);

    GrimselGame& game_;
    JackpotFeeder feeder_;
    int counting_ = 0;  // one spin can win several jackpots
};

}  // namespace vorandel
