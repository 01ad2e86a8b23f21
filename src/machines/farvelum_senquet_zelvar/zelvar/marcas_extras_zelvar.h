// The panel of Zelvar's extra-ball marks, lit through an offer: a mark for each of the ten balls on sale, lit one after
// the other as the offer opens, and then a super-ball icon in place of the mark of each ball that chance made free,
// with a circle round the first of them until its ball comes.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

class Button;

class MarcasExtrasZelvar final : public Component {
public:
    static constexpr double kMarkInterval = 0.1;

    std::vector<Node*> marcas;     // by slot
    std::vector<Node*> SuperBall;  // by slot, at its mark
    Node* circulo = nullptr;
    Vec2 circleLift;  // from a mark to its slot, where the circle waits
    std::vector<Button*> btns;

    // Lights the marks for an offer whose free balls are these, by slot.
    void Show(const std::vector<bool>& superBalls);
    bool isSuperBall(int slot) const;
    // A super ball has come: the circle stays on its slot, and the icons go.
    void showCirculo();
    void ativaFilar();
    void desativaBotoesExtras();
    void ativaBotoesExtras();
    // The marks lit so far, and whether the super balls are on show.
    int MarksShown() const { return shown_; }

private:
    Routine mostraMarcas();
    void sorteaSuperB();
    void SetButtons(bool on);

    std::vector<int> SuperB;
    int shown_ = 0;
};

}  // namespace vorandel
