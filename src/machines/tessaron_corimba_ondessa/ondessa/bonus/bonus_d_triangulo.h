// The prize wheel that a double triangle on an Ondessa card may lead to. One press spins it for five to seven turns
// to a segment drawn beforehand; pegs on its rim flick the pointer, which a spring pulls back. The segment that stops
// under the pointer pays, 3 s after the stop. A wheel not spun within its 30 seconds pays nothing, and says so at once.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace vorandel {

class Button;
class RecebeBonusOndessa;
class Text;
class TimeBar;

// Pulls the pointer back to rest while the wheel turns; a peg flicks it aside.
class MolaOndira final : public Component {
public:
    Node* ponteiro = nullptr;
    float flick = -24;      // degrees, the way that the pegs go past
    float returnRate = 14;  // of the deflection, each second

    void Flick() { ponteiro->rotation = flick; }

private:
    void OnUpdate() override;
};

// The tip of the wheel's pointer, which ticks on every peg that it touches.
class PonteiroOndira final : public Component {
public:
    AudioSource* sndRoda = nullptr;
    MolaOndira* mola = nullptr;

    int ticks() const { return ticks_; }

private:
    void OnCreate() override;

    int ticks_ = 0;
};

class BonusDTriangulo final : public Component {
public:
    RecebeBonusOndessa* controller = nullptr;
    Button* botao = nullptr;
    AudioSource* sndCtl = nullptr;
    AudioClip sndStop;
    std::array<AudioClip, 4> sons;  // [0] the spin's loop, [3] the stop; the others aren't played
    std::vector<float> prize;       // coins, a segment each, clockwise from the one under the pointer at rest
    std::vector<Ease> animationCurves = {Ease::OutCubic};  // [0] shapes the spin
    Node* mascaraRoda = nullptr;
    MolaOndira* mola = nullptr;
    Node* ponteiro = nullptr;
    Text* txtGanho = nullptr;
    TimeBar* sldTempo = nullptr;
    AudioSource* sndBGM = nullptr;

    void doSpin();

    bool spinning() const { return spinning_; }
    int itemNumber() const { return itemNumber_; }
    float anglePerItem() const { return anglePerItem_; }
    // Once it has stopped.
    float ganhoRoleta() const { return ganhoRoleta_; }
    // The segment under the pointer now.
    int SegmentUnderPointer() const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void tempo();
    Routine Spin(double time, float maxAngle);
    void Report(int valor);

    float anglePerItem_ = 0;
    int randomTime_ = 0;
    int itemNumber_ = 0;
    float ganhoRoleta_ = 0;
    bool spinning_ = false;
    bool spun_ = false;
    bool reported_ = false;
};

}  // namespace vorandel
