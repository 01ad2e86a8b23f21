// The jackpot's plaque, which is lit while the jackpot is live. It makes a sound only when that really changes. The
// later machines' plaques also swap the jackpot rule's marquee for the amount, and may lift a glass off it.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"

namespace vorandel {

class PlacaAcumulado : public Component {
public:
    Animator* ani = nullptr;  // with the states `liga` and `desliga`
    std::string liga = "ligar";
    std::string desliga = "desligar";
    AudioSource* sndLiga = nullptr;
    AudioSource* sndDesliga = nullptr;
    Node* painelScroll = nullptr;  // optional: the marquee, shown while the jackpot is off
    Text* txtAcumulado = nullptr;  // optional: the amount, shown while it is live
    Node* Vidro = nullptr;         // optional: a glass over the plaque while it is off

    void Ligar(bool on) {
        if (on == ligado_) return;
        ligado_ = on;
        (on ? sndLiga : sndDesliga)->Play();
        if (ani) ani->Play(on ? liga : desliga);
        if (painelScroll) painelScroll->SetActive(!on);
        if (txtAcumulado) txtAcumulado->SetEnabled(on);
        if (Vidro) Vidro->SetActive(!on);
    }
    void ligaAcumulado() { Ligar(true); }
    void desligaAcumulado() { Ligar(false); }
    void atualizaAcumulado(std::string amount) { txtAcumulado->text = std::move(amount); }

    bool ligado() const { return ligado_; }

private:
    bool ligado_ = false;
};

using AcumuladoCorimba = PlacaAcumulado;
using AcumuladoSenquet = PlacaAcumulado;

}  // namespace vorandel
