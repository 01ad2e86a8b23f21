// Farvelum3's drawer, the star window by the top hat: the magician between balls, the big ball just drawn, or the
// price of the next extra ball on its medallion. A ball bought after a skip while a card is near its top prizes is
// peeked at: it shows under silk, which the first two presses draw back a quarter of the way each and the third lets
// slide off; the lid's ring then goes too.
#pragma once

#include "bingo/audio_aposta.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "machines/common/step_peek.h"

namespace vorandel {

class AudioSource;
class Image;
class PathBall;
class Text;

using BolaFarvelum3 = PathBall;

class SorteadorFarvelum3 final : public Component {
public:
    static constexpr int kPeekSteps = 3;
    static constexpr float kSlideSpeed = 1;  // units a second, for the silk's last slide
    static constexpr double kFadeStepSeconds = 0.01;
    static constexpr float kFadeStep = 0.05f;

    SorteadorFarvelum3();

    Node* gatinho = nullptr;
    Image* fundoExtra = nullptr;
    Node* tampaFilar = nullptr;    // the lid's ring, over the ball while it is peeked at
    Node* mascaraFilar = nullptr;  // the silk
    Vec2 mascaraStPos;             // where the silk starts, in the drawer's space; the lid's place is the end
    Text* txtExtraPrice = nullptr;
    BolaFarvelum3* Bolao = nullptr;
    AudioSource* sndFila = nullptr;
    AudioSource* sndTermina = nullptr;

    void showGatinho();
    void showBolao(int number);
    // The same, while the price's medallion fades behind it.
    void showBolaoFade(int number);
    void showExtraPrice(int price);
    // The bought ball goes under the silk.
    void preparaFilar(int number);
    // One press of the peek.
    void fila();
    bool filando() const { return filando_; }
    bool terminando() const { return terminando_; }
    int passo() const { return peek_.Step(); }

private:
    void OnStart() override;
    Routine termina();
    Routine fadeFundoExtra();
    void ShowBall(int number);
    void EndPeek();
    Vec2 LidPlace() const;

    StepPeek peek_;
    bool filando_ = false;
    bool terminando_ = false;
};

// The bet sound of the Farvelum machines: one clip, the first of `sndAposta`, whose pitch climbs with the bet.
class SndApostaFarvelum final : public AudioAposta {
public:
    void setAposta(int aposta) override;
};

// A star that flies from one point to another while it grows, and back while it shrinks, twice, then hides.
class ZoomFarvelum3 final : public Component {
public:
    Vec2 startPoint;
    Vec2 endPoint;
    float speed = 4;  // units a second

private:
    void OnEnable() override;
    Routine zoomIn();
};

}  // namespace vorandel
