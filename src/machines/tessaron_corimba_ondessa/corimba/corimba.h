// Corimba, the gold mine: four three-line cards with Tessaron's pays, thirty-three balls that come in by turns at the
// three entries of the pipe and ride the belts to their cups, and nine extra balls sold through the big-ball unit,
// which rolls aside for the offer. The jackpot goes off after the thirtieth ball; the offer is decided by the last.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"

namespace vorandel {

class PathBall;
class PlacaAcumulado;
class SorteadorCorimba;

using BolasCorimba = PathBall;

class Corimba final : public DrawMachine {
public:
    Corimba();

    // Set by the scene. A ball's resting place is the end of its path, which starts at one of the entries.
    PlacaAcumulado* placaAcumulado = nullptr;
    SorteadorCorimba* sorteador = nullptr;
    AudioSource* sndExtraStart = nullptr;  // with the offer's own sound, as the unit rolls aside
    Node* textoGratis = nullptr;           // where the free ball's caption flies
    Vec2 textoGratisFrom;
    Vec2 textoGratisTo;

    std::vector<std::string> GetPrizes() const override;
    // From the unit's lid opening to the cards checking the ball.
    static constexpr double kReleaseToCheck = 0.8;

private:
    void ShowBet(bool jackpotLive) override;
    Routine iniciaSorteio() override;
    void doClone() override;
    void PlaceBall() override;
    Routine preparaExtra() override;
    void OnPriceShown(int price) override;
    void OnFreeBallAnnounced() override;
    bool ReadyToSell() const override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;
};

void BuildCorimba(Node& scene);

}  // namespace vorandel
