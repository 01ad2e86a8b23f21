// The counter of automatic games still to come.
#pragma once

#include "engine/draw/text.h"
#include "engine/scene/node.h"

namespace vorandel {

// So many plays, or more, never count down.
inline constexpr int kEndlessPlays = 255;

class PainelAuto : public Component {
public:
    Text* txtRestante = nullptr;
    Node* infinito = nullptr;  // the endless sign

    void setRestante(int rest) {
        const bool endless = rest == kEndlessPlays + 1;
        txtRestante->text = endless ? "" : std::to_string(rest);
        infinito->SetActive(endless);
    }
};

using AutoMainTessaron = PainelAuto;
using AutoMainCorimba = PainelAuto;

}  // namespace vorandel
