// The door banner of a Zelvar card: a hatch opens on the prize's picture and closes again as the prize's sound ends,
// and then the banner goes. Whenever it goes, it silences the prize sound of the card that made it, unless a newer
// banner of that card has taken its place.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace vorandel {

class Animator;
class CartelaZelvar;
class Node;

class AnimadosZelvar final : public Component {
public:
    // From the banner's start until its door is out of the way, and from the door's start to close until the end.
    static constexpr double kDoorSeconds = 1;

    Node* Porta = nullptr;
    Animator* portaAnim = nullptr;  // "Abrir", then "Fechar"
    Node* banner = nullptr;
    float duracao = 0;  // from the start to the door closing
    Handle<CartelaZelvar> card;
    std::string sound;  // the prize's

    bool terminando() const { return terminando_; }
    void fechaPorta();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool terminando_ = false;
};

}  // namespace vorandel
