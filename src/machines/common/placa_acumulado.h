// The jackpot's plaque, which is lit while the jackpot is live. It makes a sound only when that really changes.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"

namespace vorandel {

class PlacaAcumulado : public Component {
public:
    Animator* ani = nullptr;  // with the states "ligar" and "desligar"
    AudioSource* sndLiga = nullptr;
    AudioSource* sndDesliga = nullptr;

    void Ligar(bool on) {
        if (on == ligado_) return;
        ligado_ = on;
        (on ? sndLiga : sndDesliga)->Play();
        ani->Play(on ? "ligar" : "desligar");
    }

    bool ligado() const { return ligado_; }

private:
    bool ligado_ = false;
};

}  // namespace vorandel
