// Zelvar's drawer ("sorteador"), in the rocket's porthole: a globe that turns between games and stands still through
// one, the big ball that shows each number, the super ball that breaks through its glass, and the peek, in which the
// player lifts the porthole's three shutters off a ball that is paid for, one press each.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "machines/common/step_peek.h"

namespace vorandel {

class Animator;
class AudioSource;
class PathBall;

class SorteadorZelvar final : public Component {
public:
    // From the start of a peek until its ball can be uncovered: the length of the state "FilarF".
    static constexpr double kFilarSeconds = 1.436;
    // A super ball shows on its own, then through its glass.
    static constexpr double kSuperBallSeconds = 1.7;
    static constexpr double kGlassSeconds = 1;
    // Each step of a peek's shutters, and the growth of an extra ball's big ball.
    static constexpr double kStepSeconds = 0.3;

    Node* GloboAnimado = nullptr;
    Node* GloboStatico = nullptr;
    Vec2 gPosNormal;
    Vec2 gPosExpele;  // where the still globe jolts to as a ball leaves
    Node* supeBall = nullptr;
    Node* vidro = nullptr;
    Animator* FilarAnim = nullptr;  // "FilarF", then "filar1" to "filar3"
    float minScala = 0.4f;          // the big ball of an extra grows from this scale to `maxScala`
    float maxScala = 1;
    PathBall* Bolao = nullptr;
    AudioSource* sndCtl = nullptr;
    std::array<AudioSource*, 4> sndsFilar{};  // the start of a peek, then its three steps
    AudioSource* sndVidro = nullptr;
    AudioSource* sndSuperBall = nullptr;

    void showGloboAnimado();
    void showGloboStatico();
    void showBolao(int number);
    // The ball after the last one revealed at the close, greyed like them.
    void showUltimaExtra(int number);
    // An extra ball's number grows on the big ball, which is then `preparado`; a peeked one is ready at once.
    void showBolaoExtra(int number, bool peeked);
    void showSuperBall();
    // Starts a peek of that number afresh; its ball can be uncovered `kFilarSeconds` later.
    void showFilar(int number);
    // The next step of the peek. Ignored until it can be uncovered, and after the last.
    void filar();
    // Uncovers the ball at once, as when the offer closes on a peek.
    void Uncover();
    // The globe jolts as a ball is fired.
    void treme();
    // Puts the peek away, as at the end of a game.
    void EndPeek();

    bool preparado() const { return preparado_; }
    bool preparadoFilar() const { return preparadoFilar_; }
    bool filando() const { return filando_; }
    bool Uncovered() const { return peek_.Uncovered(); }
    int PeekStep() const { return peek_.Step(); }
    bool terminouSuperBall() const { return terminouSuperBall_; }

private:
    void OnCreate() override;
    Routine scala();
    Routine showVidro();
    Routine Prepare(int number);
    void HideAll();
    void ShowStep(int step);

    StepPeek peek_{3, [this](int step) { ShowStep(step); }};
    bool preparado_ = false;
    bool preparadoFilar_ = false;
    bool filando_ = false;
    bool terminouSuperBall_ = true;
    int peeked_ = 0;  // the number under the shutters
};

}  // namespace vorandel
