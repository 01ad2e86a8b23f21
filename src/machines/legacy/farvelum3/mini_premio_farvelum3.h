// The first mini card of Farvelum3: a 5x5 picture of the card whose cells show, through their animators' integer
// parameter "state", whether they rest, are marked or stand in a colour. The machine's mini prize tables have since
// taken its place, and no scene carries it.
#pragma once

#include <array>
#include <span>

#include "engine/scene/component.h"

namespace vorandel {

class Animator;

class MiniPremioFarvelum3 final : public Component {
public:
    static constexpr int kCells = 25;
    static constexpr int kCentre = 12;
    // The states of a cell; the others are colours.
    static constexpr int kNormal = 0;
    static constexpr int kMarcado = 3;
    // The card's cells row by row, a cell being column * 5 + row: the full card as it is handed to `setFeito`.
    static constexpr std::array<int, kCells> fullPaternIndex = {0,  5,  10, 15, 20, 1,  6,  11, 16, 21, 2,  7, 12,
                                                                17, 22, 3,  8,  13, 18, 23, 4,  9,  14, 19, 24};

    // Set by the scene: one animator for each cell, in the card's cell order.
    std::array<Animator*, kCells> corFundo{};

    // The cells given a colour since the last reset; the free centre counts as one.
    std::array<bool, kCells> piscando{};

    void setMarcado(int cell) { SetState(cell, kMarcado); }
    void setNormal(int cell) { SetState(cell, kNormal); }
    void setPos(int cell, int cor);
    // Every cell but the centre rests again.
    void reset();
    // The cells of a made pattern rest again, but for the list's entry in the centre's place.
    void setFeito(std::span<const int> cells);

private:
    void OnStart() override { reset(); }
    void SetState(int cell, int state);
};

}  // namespace vorandel
