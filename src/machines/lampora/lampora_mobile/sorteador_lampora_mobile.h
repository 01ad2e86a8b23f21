// The globe in the middle of LamporaMobile's screen. It shows tumbling balls between games, the ball just drawn, or the
// blinking price of the next extra ball; for a peek a lid covers the ball and gives way press by press.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "machines/common/step_peek.h"

namespace vorandel {

class AudioSource;
class Image;
class PathBall;
class Text;

class SorteadorLamporaMobile final : public Component {
public:
    SorteadorLamporaMobile();

    Node* AnimaBolinhas = nullptr;  // the tumbling balls
    Image* fundoExtra = nullptr;    // behind the price
    std::array<Sprite, 2> fundosExtra;
    Text* txtExtraPrice = nullptr;
    PathBall* Bolao = nullptr;  // the big ball
    Node* cancelCross = nullptr;
    Node* mascaraFilar = nullptr;  // the lid
    Vec2 mascaraStPos;             // where it hides the ball
    Vec2 mascaraEndPos;
    AudioSource* sndFila = nullptr;

    // Each of these takes the place of whatever was on show, a peek included.
    void showBolinhas();
    void showBolao(int number);
    void showBolaoFade(int number);  // while the price's background fades
    void showExtraPrice(int price);
    void showExtraCancelada(int number);
    void preparaFilar(int number);

    // The first two calls each move the lid a quarter of the way that it has left. The third lets it slide away.
    void fila();
    bool filando() const;

private:
    void Blank();
    void pisca();
    Routine fadeFundoExtra();
    Routine termina();

    void ShowFilaStep(int step);

    StepPeek peek_;
    bool c1_ = false;  // the blink's phase
};

}  // namespace vorandel
