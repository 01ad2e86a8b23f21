// Farvelum3, the magician cat in a top hat: four 5x5 cards with a free centre, forty-four balls drawn from the cards'
// numbers out of the hat along their lane into the rack, and ten extra balls, some of them free, which a card near
// its top prizes uncovers under the drawer's silk after a skip. Across games the cards spell F A R V E L U M, one
// letter at a time; the last letter pays a thousand bets more.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"
#include "machines/common/flying_caption.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/mini_premio_frv3.h"

namespace vorandel {

class LetrasFarvelum3;
class MarcasExtras;
class PathBall;
class PlacaAcumulado;
class SorteadorFarvelum3;
class Text;

class Farvelum3 final : public DrawMachine {
public:
    static constexpr float kBallSpeed = 9;  // units a second
    static constexpr float kTurboBallSpeed = 15;
    static constexpr float kExtraBallSpeed = 8;
    static constexpr double kTurboExtraWait = 0.025;  // beside `EsperaTurbo`
    static constexpr double kPeekButtonBack = 0.5;    // after a press of the peek
    static constexpr int kExtrasFromFirstEntry = 8;   // the others come out of the second hat
    static constexpr int kFirstExtraCount = 45;       // the counter's number for the first extra ball
    static constexpr float kTurboPitch = 4;
    static constexpr float kPitch = 1.5f;

    Farvelum3();

    // Set by the scene.
    Text* txtPosPremio = nullptr;  // the near-win total
    Text* txtbNum = nullptr;       // the ball counter
    MarcasExtras* bolaGratis = nullptr;
    Node* cerca = nullptr;          // the ropes round the offer
    std::vector<PathBall*> extras;  // each rests at the end of its path
    Node* placaNode = nullptr;
    PlacaAcumulado* placaAcumulado = nullptr;
    Text* txtJackpot = nullptr;
    SorteadorFarvelum3* Sorteador = nullptr;
    LetrasFarvelum3* letras = nullptr;
    Node* textoGratis = nullptr;  // where the free ball's caption flies
    Vec2 textoGratisFrom;
    Vec2 textoGratisTo;
    VarColorFarvelum3 cores;  // the near-win colours, handed out in turn to every card

    // The letter game's current letter, 0 to 7: stored, sent to the backend and, between games, given to the engine
    // and the cards. A letter outside 0 to 7 is the first.
    void SetLetra(int letra);

    // The caption of a free extra ball, which flies in and off again, and then removes itself.
    void ShowFreeCaption();

    std::vector<std::string> GetPrizes() const override;
    Vec2 GetBallScale() const override { return Uniform(kBallScale); }
    // The extra balls of this game are peeked at: the draw was skipped, and a card was near its top prizes at the end.
    bool Filar() const { return filar_; }
    bool Peeking() const { return peeking_; }
    int PosPremio() const { return posPremio_; }

    static constexpr float kBallScale = 0.54f;

private:
    void OnCreate() override;
    void ShowBet(bool jackpotLive) override;
    double BallInterval() const override;
    int EntryOf(int ball) const override;
    void doClone() override;
    void PlaceBall() override;
    void OnBallChecked() override;
    Routine preparaExtra() override;
    void OnPriceShown(int price) override;
    void OnFreeBallAnnounced() override;
    void Compra() override;
    bool IsRevealing() const override;
    void AdvanceReveal() override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;

    Routine Peek(int number);
    void ShowPosPremio();
    void ShowPeekButton(bool shown);

    bool filar_ = false;
    bool skipped_ = false;  // the balls of this draw were put in their places at once
    bool peeking_ = false;
    int posPremio_ = 0;
};

void BuildFarvelum3(Node& scene);

}  // namespace vorandel
