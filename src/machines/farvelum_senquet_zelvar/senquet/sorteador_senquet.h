// Senquet's drawer ("sorteador"): the tomb door over the ledge of the extra balls. Through the draw and the first two
// extra balls it stands in front of the last seven slots; from the third ball on, or when the player declines the rest,
// it slides down under the pay table to uncover them. A move asked for while the other one runs waits for it to end.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

class AudioSource;

class SorteadorSenquet final : public Component {
public:
    Vec2 normalPos;   // in front of the slots
    Vec2 ExtraPos;    // under the pay table
    float speed = 2;  // units a second
    AudioSource* sndMove = nullptr;

    void setNormasPos();
    void setExtraPos();

    bool prontoSorteio() const { return prontoSorteio_; }
    bool prontoExtra() const { return prontoExtra_; }
    bool Alterando() const { return alterando_; }
    // How long one move takes.
    double TravelSeconds() const;

private:
    void OnStart() override;
    Routine Move(Vec2 target, bool toExtra);

    bool prontoSorteio_ = true;
    bool prontoExtra_ = false;
    bool alterando_ = false;
    bool settingToNormal_ = false;
    bool settingToExtra_ = false;
};

}  // namespace vorandel
