// Lampora, the neon pinball table: four cards, thirty balls shot around a track, ten extra balls sold through a sliding
// door, and an eleventh, the Filar ball, which a card with a heart earns and which is uncovered in three presses.
#pragma once

#include <array>

#include "machines/common/draw_machine.h"

namespace vorandel {

class Animator;
class BrilhoAcumulado;
class ControlePorta;
class NeonGrade;
class PathBall;
class PlacaAcumulado;

using BolasLampora = PathBall;

class Lampora final : public DrawMachine {
public:
    // What shoots a ball.
    struct Launcher {
        Vec2 position;
        Animator* bomba = nullptr;  // with the states "Bomba" and "BombaIdle"
        AudioSource* sound = nullptr;
    };

    Lampora();

    // Set by the scene. A ball's resting place is the end of its path.
    Launcher launcher;
    Launcher extraLauncher;
    std::vector<BolasLampora*> extras;
    BolasLampora* bolao = nullptr;  // the big ball behind the door
    ControlePorta* porta = nullptr;
    Animator* LetreiroExtra = nullptr;  // the offer's sign: "ligando" and "desligado"
    NeonGrade* neon = nullptr;
    AudioSource* sndExtraStart = nullptr;
    PlacaAcumulado* placaAcumulado = nullptr;
    BrilhoAcumulado* brilhoAcumulado = nullptr;
    Text* txtAcumulado = nullptr;
    Node* PainelLed = nullptr;  // tells how to make the jackpot live, while it isn't

    std::vector<std::string> GetPrizes() const override;

private:
    void ShowBet(bool jackpotLive) override;
    void doClone() override;
    void PlaceBall() override;
    Routine preparaExtra() override;
    void OnPriceShown(int price) override;
    void Compra() override;
    bool IsRevealing() const override;
    void AdvanceReveal() override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;

    Routine Filar();
    void showExtrasX();
    void PutOutOfferLights();
    void ShowOnBolao();
    void Shoot(BolasLampora& ball, const Launcher& from);

    bool filando_ = false;  // the Filar ball is behind the door
};

void BuildLampora(Node& scene);

}  // namespace vorandel
