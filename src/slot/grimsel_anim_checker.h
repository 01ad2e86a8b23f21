// Puts the symbols' pictures on the cells, and makes the cells of the winning lines blink until the next spin.
#pragma once

#include "engine/draw/image.h"
#include "slot/rules/pay_table.h"

namespace vorandel {

class GrimselGame;
class PrizeChecker;

class GrimselAnimChecker final : public Component {
public:
    explicit GrimselAnimChecker(GrimselGame& game) : game_(game) {}

    // The light behind each cell's symbol, active while the cell blinks.
    PerSlotCell<Image*> highlights{};

    void SetSlot(int reel, const std::array<SlotSymbol, kReelRows>& symbols);
    // The cells of a spin's wins add up. Also offers the double.
    void ShowAnimSlotWin(const LineWin& win);
    void RemoveAnimSlot();
    void Initialize() { RemoveAnimSlot(); }
    PrizeChecker& prizeChecker() const;

private:
    void OnStart() override;
    Routine Blinking();

    GrimselGame& game_;
};

}  // namespace vorandel
