// LamporaMobile, the pocket console: eight cards that may share numbers, thirty balls at a speed that the player picks,
// and ten extra balls. Once a card has been one number short of full, every extra ball is uncovered bit by bit
// ("filar").
#pragma once

#include "machines/common/draw_machine.h"

namespace vorandel {

class SorteadorLamporaMobile;
class SpeedBarLamporaMobile;

using BolaComumSpin = PathBall;

class LamporaMobile final : public DrawMachine {
public:
    static constexpr int kTopSpeed = 3;

    LamporaMobile();

    // Set by the scene. A ball's resting place is the end of its path.
    Vec2 startPos;
    std::vector<BolaComumSpin*> extras;
    SorteadorLamporaMobile* Sorteador = nullptr;
    SpeedBarLamporaMobile* speedBar = nullptr;
    Text* txtbNum = nullptr;        // counts the balls
    Text* txtPosPremio = nullptr;   // what the near misses add up to
    Node* cerca = nullptr;          // frames the extra balls during the offer
    Node* legendaExtras = nullptr;  // names the empty ledge; the extra balls come to rest where it stands
    Text* txtJackpot = nullptr;
    Node* PlacaAcumulado = nullptr;  // covers the jackpot while it isn't live

    // A step faster or slower, also during a game. The next visit starts at top speed again.
    void setSpeed(bool faster);
    int Speed() const { return spd_; }

    void compraExtra() override;
    void fechaCompra() override;
    std::vector<std::string> GetPrizes() const override;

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

    Routine Filar();
    void Drop(BolaComumSpin& ball, float speed);

    int spd_ = kTopSpeed;
    bool peeking_ = false;  // the buy button moves the lid
};

void BuildLamporaMobile(Node& scene);

}  // namespace vorandel
