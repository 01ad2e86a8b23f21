// Draws the fifteen symbols of a spin, each cell on its own from the band of its reel. There are easy and hard bands;
// the easy ones favour a player with few coins early in a visit. One generator serves one visit to the slot.
#pragma once

#include "engine/core/random.h"
#include "slot/rules/symbols.h"

namespace vorandel {

// A draw in [0, range) gives the first symbol of the band's order whose threshold lies above it.
struct ReelBand {
    int range;
    std::array<int, kSlotSymbols> thresholds;
};

const ReelBand& BandOf(int reel, bool easy);

// "Faixa" is band. None for a draw beyond the last threshold, which leaves the cell as it was.
std::optional<SlotSymbol> faixa(const ReelBand& band, int draw);

class GeneratorNew3 {
public:
    void Init(Random source);

    // Fills `slotVal` for one spin; `creditos` is the balance after the charge.
    void Generate(int creditos);

    SlotGrid slotVal{};
    bool dowDificult = false;  // the last spin came from the easy bands

private:
    bool downDificult(int creditos);
    void BreakWheelStacks();

    Random rand_;
    int jogadas_ = 0;  // spins drawn, counted only as far as it matters
};

}  // namespace vorandel
