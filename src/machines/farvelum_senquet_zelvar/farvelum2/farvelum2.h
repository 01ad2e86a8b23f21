// Farvelum2, the kitten in the sunny garden: four cards of sixteen patterns in twelve tiers, thirty balls of ninety
// that roll by turns out of two flower pots along the garden path into the planter, each shown first on the kitten's
// sunflower, and ten extra balls sold on the shelf inside the fence, some of which chance makes free when the offer
// opens. The jackpot goes off after the thirtieth ball.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"

namespace vorandel {

class MarcasExtras;
class PathBall;
class PlacaAcumulado;
class SorteadorFarvelum;

class Farvelum2 final : public DrawMachine {
public:
    Farvelum2();

    // The balls' size, of their pictures'.
    static constexpr float kBallScale = 0.56f;
    // Units a second.
    static constexpr float kBallSpeed = 6;
    static constexpr float kTurboBallSpeed = 10;
    static constexpr float kExtraBallSpeed = 6;
    // Between the balls of the draw, out of turbo, as many times the turbo's wait.
    static constexpr double kSlowerOutOfTurbo = 3;
    // From the offer opening to the first price.
    static constexpr double kOfferLightsUp = 0.5;
    // From an extra ball's arrival to the cards checking it.
    static constexpr double kExtraOnShow = 0.5;

    // Set by the scene. A ball's resting place is the end of its path, which starts at its entry of `startPos`.
    MarcasExtras* bolaGratis = nullptr;  // the marks panel
    Node* cerca = nullptr;               // the fence round the offer
    std::vector<PathBall*> extras;       // by slot; each one's path ends in its seat on the shelf
    std::vector<Node*> slotLights;       // by slot: lit while its ball is on sale
    Node* textoGratis = nullptr;         // where the free ball's caption flies
    Vec2 textoGratisFrom;
    Vec2 textoGratisTo;
    PlacaAcumulado* placaAcumulado = nullptr;
    SorteadorFarvelum* Sorteador = nullptr;

    float autoTime() const override { return 1.2f; }
    Vec2 GetBallScale() const override { return Uniform(kBallScale); }
    std::vector<std::string> GetPrizes() const override;

private:
    void ShowBet(bool jackpotLive) override;
    double BallInterval() const override;
    void doClone() override;
    void PlaceBall() override;
    Routine preparaExtra() override;
    void OnPriceShown(int price) override;
    void OnFreeBallAnnounced() override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;

    void ShowFreeCaption();
};

void BuildFarvelum2(Node& scene);

}  // namespace vorandel
