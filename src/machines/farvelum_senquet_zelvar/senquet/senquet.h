// Senquet, the pharaoh's pyramid: four triangular cards that pay one, two and three sides and the full card,
// thirty-three balls that come in by turns at three mouths and stack into a pyramid, and nine extra balls, one of the
// first eight of which chance may make free, sold onto the ledge below it. The tomb door over the ledge slides away
// after the second. The jackpot goes off after the thirtieth ball; the offer is decided by the last.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"

namespace vorandel {

class PathBall;
class PlacaAcumulado;
class SorteadorSenquet;

using bolaSenquet = PathBall;

class Senquet final : public DrawMachine {
public:
    Senquet();

    // Set by the scene.
    PathBall* Bolao = nullptr;      // the big ball in the sun disc, which shows the number drawn last
    std::vector<PathBall*> extras;  // by slot; each one's path ends in it
    std::vector<Vec2> extrax;       // the slots, in the world
    Node* bolaGratis = nullptr;     // the marker that the free ball's slot wears
    Node* textoGratis = nullptr;    // where the free ball's caption flies
    Vec2 textoGratisFrom;
    Vec2 textoGratisTo;
    PlacaAcumulado* placaAcumulado = nullptr;
    SorteadorSenquet* Sorteador = nullptr;

    std::vector<std::string> GetPrizes() const override;
    // From an extra ball's launch to the cards checking it, in seconds.
    static constexpr double kLaunchToCheck = 0.5;
    // After that many extra balls the door slides away.
    static constexpr int kBallsBeforeTheDoorOpens = 2;
    // The first ball is on sale that long after the offer opens, and after each extra ball's check the offer's buttons
    // come back a while after the door, if it had to move, is out of the way.
    static constexpr double kOfferLock = 0.5;
    static constexpr double kBeforeTheDoor = 0.3;
    static constexpr double kAfterTheDoor = 1;
    // When the player declines the rest, the balls that weren't bought show once the door is down, and stay on show
    // that long before the close ends; the door returns a while after that.
    static constexpr double kUnboughtOnShow = 2;
    static constexpr double kDoorReturns = 1.5;
    static constexpr float kBallSpeed = 3;
    static constexpr float kTurboBallSpeed = 6;
    static constexpr float kExtraBallSpeed = 4;

private:
    void ShowBet(bool jackpotLive) override;
    Routine iniciaSorteio() override;
    void doClone() override;
    void PlaceBall() override;
    void OnBallChecked() override;
    Routine preparaExtra() override;
    void OnFreeBallAnnounced() override;
    bool ReadyToSell() const override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    bool UnboughtOnShow() const override { return unboughtOnShow_; }
    void ClearCabinet() override;

    Routine ShowExtraX();
    void ShowFreeCaption();
    Routine SettleAfterExtra();

    bool settled_ = true;  // the offer's buttons may come back
    bool unboughtOnShow_ = false;
};

void BuildSenquet(Node& scene);

}  // namespace vorandel
