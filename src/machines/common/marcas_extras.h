// The panel of an offer's extra-ball marks: a mark for each ball on sale, lit one after the other as the offer opens,
// and then an icon in place of the mark of each ball that chance made free; with the offer's own buttons, of which the
// first is the peek's. Chance chooses the free balls when the offer opens, and the panel keeps that choice until it is
// shown for the next offer.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorandel {

class Button;

class MarcasExtras : public Component {
public:
    static constexpr double kMarkInterval = 0.1;

    std::vector<Node*> marcas;    // by slot
    std::vector<Node*> gatinhos;  // by slot, at its mark: the icon of a free ball
    std::vector<Button*> btns;    // entry 0 is the peek's

    // Lights the marks for an offer whose free balls are these, by slot.
    void Show(const std::vector<bool>& freeSlots);
    // Puts the panel out, between offers.
    void Hide();
    // Whether the ball of that slot is free in this offer; false for a slot that has no mark.
    bool isGratis(int slot) const;
    // The free slots and the others, by slot.
    const std::vector<int>& gratis() const { return gratis_; }
    const std::vector<int>& gatos() const { return gatos_; }
    // The peek's button alone can be pressed again.
    void ativaFilar();
    // Every button of the offer can be pressed, or none.
    void ativaBotoesExtras() { SetButtons(true); }
    void desativaBotoesExtras() { SetButtons(false); }
    void reativa() { SetButtons(true); }
    void onBt() { SetButtons(false); }
    // The marks lit so far.
    int MarksShown() const { return shown_; }
    // The marks are all lit, and the free balls' icons are on show.
    bool Lit() const { return lit_; }

protected:
    // For a machine's own marks around the panel's.
    virtual void OnShow() {}
    virtual void OnFreeShown() {}

private:
    Routine mostraMarcas();
    void sorteaGratis();
    void SetButtons(bool on);

    std::vector<int> gratis_;
    std::vector<int> gatos_;
    int shown_ = 0;
    bool lit_ = false;
};

}  // namespace vorandel
