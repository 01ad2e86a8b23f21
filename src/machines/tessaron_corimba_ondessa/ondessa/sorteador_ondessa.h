// Ondessa's cabinet pieces that its machine drives: the oyster display, which shows the big ball of the last number and
// runs the peek at a bought extra ball ("filar"); the clam lids over the extra slot being peeked at; and the trough's
// panel of drawn balls, which slides away to uncover the rack of extra balls and back.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class PathBall;

using BolaComumTextoGen = PathBall;

// The lid over the extra slot being peeked at. Its frames close from the last down to 0, one a rendered frame, and
// then open again one a peek step.
class TampinhaOndira final : public Component {
public:
    std::vector<Node*> tampinhas;  // frame 0 shut, then more and more open
    std::vector<Vec2> extraPos;    // the slots' places, in the frames' parent's space

    void showFilar(int extraIndex, int step);
    void reset();
    bool Pronta() const { return tampinhaPronta; }
    // The frame on show, or -1.
    int FrameShown() const;

private:
    Routine fechaTampinha();

    bool tampinhaPronta = false;
};

class SorteadorOndira final : public Component {
public:
    static constexpr int kLids = 4;

    AudioSource* sndCtl = nullptr;
    std::array<AudioClip, 5> sndFilar;  // the peek begins, lids 1 and 2, lid 3, lid 4, the ball shows
    Image* Ostra = nullptr;
    Node* BaseFilar = nullptr;  // shown in the oyster's place while peeking
    std::array<Node*, kLids> tampasFilar{};
    Sprite OstraFechada;
    Sprite OstraAberta;
    BolaComumTextoGen* Bolao = nullptr;
    Node* tampaExtra = nullptr;  // the cover, while the offer waits with the cards in place
    TampinhaOndira* tampinha = nullptr;

    void reset();
    void showBolao(int num);
    void abreOstra(bool abre);
    void showTampaExtra(bool shown);
    // A ball that wasn't bought, greyed.
    void showUltimaExtra(int num);
    // Covers the big ball and the slot, ready for the first step once the slot's lid has shut.
    void iniciaFilar(int num, int extraIndex);
    // One press: lid 1, lid 2, lids 3 and 4 together, then the ball.
    void filar();

    bool prontoFilar() const { return prontoFilar_; }
    bool filou() const { return filou_; }
    int Step() const { return step_; }
    bool OstraAbertaShown() const;

private:
    void OnEnable() override { reset(); }
    Routine preparaTampinha();
    void ShowLid(int lid);
    void playSnd(const AudioClip& clip);

    int step_ = 0;
    bool filou_ = false;
    bool prontoFilar_ = false;
    int eIndex_ = 0;
};

// Slides between its two places: at `normalPos` the drawn balls fill the trough; at `extraPos` they have gone into the
// oyster and the rack of extra balls shows. Every request is ignored while it moves.
class PosCartelasOndira final : public Component {
public:
    float speed = 6;  // units a second
    Vec2 normalPos;
    Vec2 extraPos;
    Node* pnMarcasExtras = nullptr;  // the rack
    Node* pnBolas = nullptr;         // the panel that moves, with the drawn balls
    Node* btNormal = nullptr;
    Node* btExtra = nullptr;
    AudioSource* sndPosExtra = nullptr;
    AudioSource* sndBtExtra = nullptr;
    float minDistance = 30;  // pixels: within it, the panel that goes is put away

    void setNormalPos();
    void setExtraPos();
    void btNormalPos();
    void btExtraPos();
    void escondeBotoes();

    bool isNormalPos() const { return isNormalPos_; }
    bool isExtraPos() const { return isExtraPos_; }
    bool alterando() const { return alterando_; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(Node* button, bool shown);

    bool isNormalPos_ = false;
    bool isExtraPos_ = false;
    bool setNormal_ = false;
    bool setExtra_ = false;
    bool alterando_ = false;
};

}  // namespace vorandel
