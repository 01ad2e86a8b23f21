// Tessaron, the phoenix: four three-line cards, thirty-three balls launched from three entries along the track into
// their rack, and eight extra balls sold through a drawer whose door opens for each. The jackpot goes off after the
// thirtieth ball, which also decides the offer; any extra ball may make the next one free.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"

namespace vorandel {

class PathBall;
class SorteadorExtra;

using BolaTessaron = PathBall;

class Tessaron final : public DrawMachine {
public:
    static constexpr int kEntries = 3;

    Tessaron();

    // Set by the scene. A ball's resting place is the end of its path, which starts at one of the entries.
    Node* Raios = nullptr;            // light rays, from a draw's start to the end of its offer
    Node* Porta = nullptr;            // the door over the big ball, open while the balls are drawn
    Node* Neon = nullptr;             // lit through a draw and while an offer is prepared
    Node* PainelLed = nullptr;        // tells how to make the jackpot live, while it isn't
    Node* brilhoAcumulado = nullptr;  // the plaque's glow, while it is
    Text* txtAcumulado = nullptr;
    BolaTessaron* bolao = nullptr;  // the big display of the number drawn last
    SorteadorExtra* sorteadorExtra = nullptr;
    Node* textoGratis = nullptr;  // where the free ball's caption flies
    Vec2 textoGratisFrom;
    Vec2 textoGratisTo;

    float autoTime() const override { return 1.5f; }
    std::vector<std::string> GetPrizes() const override;

    // The first twenty-seven balls enter at the arch's top, the last six by turns at the three entries.
    static int Entry(int ball);

private:
    int EntryOf(int ball) const override { return Entry(ball); }
    void ShowBet(bool jackpotLive) override;
    Routine iniciaSorteio() override;
    void doClone() override;
    void PlaceBall() override;
    Routine preparaExtra() override;
    void OnPriceShown(int price) override;
    void OnFreeBallAnnounced() override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;

    void ShowOnBolao();
};

void BuildTessaron(Node& scene);

}  // namespace vorandel
