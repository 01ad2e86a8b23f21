// The panel of Zelvar's extra-ball marks, lit through an offer: the free balls are its super balls, and a circle
// waits at the slot of the first of them, and comes on when a super ball is drawn.
#pragma once

#include "engine/core/geometry.h"
#include "machines/common/marcas_extras.h"

namespace vorandel {

class MarcasExtrasZelvar final : public MarcasExtras {
public:
    Node* circulo = nullptr;
    Vec2 circleLift;  // from a mark to its slot, where the circle waits

    bool isSuperBall(int slot) const { return isGratis(slot); }
    // A super ball has come: the circle stays on its slot, and the icons go.
    void showCirculo();

private:
    void OnShow() override;
    void OnFreeShown() override;
};

}  // namespace vorandel
