// All that the button bar and the round's pop-ups know of the bingo machine behind them. The slot uses the same bar and
// pop-ups with no such machine present.
#pragma once

#include "engine/core/handle.h"

namespace vorandel {

class MachineControls {
public:
    // None outside a bingo machine's scene.
    static MachineControls* Current();

    virtual void onJoga() = 0;       // the play button
    virtual void compraExtra() = 0;  // buy one extra ball
    virtual void fechaCompra() = 0;  // close the extra-ball offer
    virtual void apostaPlus() = 0;   // aposta: the bet per card
    virtual void apostaMinus() = 0;
    virtual void ApostaMaxima() = 0;  // the highest bet, and play
    virtual void Numera() = 0;        // deal new numbers
    virtual void antecipa() = 0;      // move the pending win to the balance, to go on buying

    virtual void toggleAuto() = 0;
    virtual void setqJogadas(int plays, int extrasToBuy) = 0;
    virtual void cancelaAuto() = 0;

    virtual bool IsPlayingPremioAnimation() = 0;
    virtual void StopPremioAnimationCartelas() = 0;

    // Whether the buttons that set a game up are locked.
    virtual bool ButtonsLocked() const = 0;
    virtual int GetAposta() const = 0;
    virtual int GetAllMelado() = 0;

protected:
    ~MachineControls() = default;

    // For as long as `self` lives.
    void BecomeCurrent(Object& self);
};

}  // namespace vorandel
