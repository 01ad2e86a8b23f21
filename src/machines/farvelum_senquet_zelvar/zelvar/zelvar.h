// Zelvar, the rocket in space: four cards of sixteen patterns, thirty-three balls fired one by one through the flaming
// nozzle under the rocket into their rack, and ten extra balls, some of which chance makes free super balls when the
// offer opens. A card one short of its full card, and the tenth ball always, is peeked at under the porthole's three
// shutters before it counts, and the tenth is never fired. Each card that makes its mira earns two free plays.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"

namespace vorandel {

class Bico;
class MarcasExtrasZelvar;
class PathBall;
class PlacaAcumulado;
class SorteadorZelvar;

using BolaComumTexto = PathBall;

class Zelvar final : public DrawMachine {
public:
    Zelvar();

    // Seconds from the free plays' sign lighting to the centre's announcement going.
    static constexpr double kCentreOnShow = 2.9;
    // From the last step of a peek to the ball leaving.
    static constexpr double kAfterPeek = 0.5;
    // Units a second.
    static constexpr float kBallSpeed = 4;
    static constexpr float kTurboBallSpeed = 8;
    static constexpr float kExtraBallSpeed = 4;
    static constexpr float kNozzleSpeed = 2;
    static constexpr float kTurboNozzleSpeed = 4;
    static constexpr float kExtraNozzleSpeed = 2.4f;
    // The ball of the draw at which the lower separator lights, from 1.
    static constexpr int kLowerSeparatorBall = 17;
    // Between the launches of the draw, out of turbo, as many times the turbo's wait.
    static constexpr double kSlowerOutOfTurbo = 3;

    // Set by the scene. A ball's resting place is the end of its path, which starts at `startPos`.
    Node* freePlay2X = nullptr;        // lit while free plays are pending
    Node* Freeplay2xCentro = nullptr;  // announces free plays each time they are won
    AudioSource* sndFreePlay = nullptr;
    Text* txtBolas = nullptr;  // the balls fired in this game
    Bico* bico = nullptr;
    MarcasExtrasZelvar* pnMarcasExtras = nullptr;
    Node* SeparadorExtra = nullptr;  // lit once the draw has ended
    Node* SeparadorBaixo = nullptr;  // lit at the seventeenth ball
    AudioSource* sndPinoBaixo = nullptr;
    std::vector<BolaComumTexto*> extras;
    std::vector<Node*> slotLights;  // by slot: lit while its ball is on sale
    PlacaAcumulado* placaAcumulado = nullptr;
    SorteadorZelvar* Sorteador = nullptr;

    std::vector<std::string> GetPrizes() const override;
    void fechaCompra() override;
    bool Peeking() const { return peeking_; }

private:
    void ShowBet(bool jackpotLive) override;
    double BallInterval() const override;
    void doClone() override;
    void PlaceBall() override;
    void OnBallChecked() override;
    Routine preparaExtra() override;
    void OnPriceShown(int price) override;
    void Compra() override;
    bool IsRevealing() const override;
    void AdvanceReveal() override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;
    void reset() override;

    Routine Filar(bool last);
    void ShowFreePlays(bool won);
    void ShowPeekButton(bool shown);
    void Fire(PathBall& ball, float ballSpeed, float nozzleSpeed);

    bool peeking_ = false;
    bool closeAfterPeek_ = false;
    bool filar_ = false;  // a card has been one short of its full card in this offer
};

void BuildZelvar(Node& scene);

}  // namespace vorandel
