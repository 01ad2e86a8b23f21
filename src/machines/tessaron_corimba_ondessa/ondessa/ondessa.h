// Ondessa, under the sea: four cards of seventeen patterns, a very fast draw of thirty-three balls out of the oyster,
// and the cards' evaluation after it, card by card. Ten extra balls are sold once a card is one number short of a
// pattern; the first press of the extra button slides the drawn balls away to uncover their rack, and once a card is
// one short of its full card every extra ball is bought first and then uncovered over four more presses. A perimeter
// earns the perimeter game, a double triangle the oysters or the wheel; their coins join the win, which is paid when
// they have all reported.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "machines/common/draw_machine.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"

namespace vorandel {

class CartelaOndira;
class PathBall;
class PosCartelasOndira;
class SorteadorOndira;

class Ondessa final : public DrawMachine, public RecebeBonusOndessa {
public:
    static constexpr float kBallSpeed = 7;
    static constexpr float kTurboBallSpeed = 14;
    static constexpr float kExtraBallSpeed = 6;

    Ondessa();

    // Set by the scene.
    Node* bonusPerimetro = nullptr;
    Node* bonusDTriangulo = nullptr;   // the wheel
    Node* bonusDTriangulo2 = nullptr;  // the oysters
    std::vector<AudioClip> sndBolas;   // one a place in the draw
    PosCartelasOndira* posCartelas = nullptr;
    SorteadorOndira* Sorteador = nullptr;
    std::vector<PathBall*> extras;   // one a slot
    Node* PlacaAcumulado = nullptr;  // shown while the jackpot isn't live
    Node* placaLigada = nullptr;     // shown while it is
    Text* txtJackpot = nullptr;
    AudioSource* sndLigaAcumulado = nullptr;  // the jackpot comes alive
    AudioSource* sndDesligaAcumulado = nullptr;

    void compraExtra() override;
    void recebeBonus(int valor, int BonusId) override;
    Random& BonusDeal() override { return deal_; }
    std::vector<std::string> GetPrizes() const override;

    // What the last evaluation left owed, and what is on show.
    bool bonus1() const { return bonus1_; }
    bool bonus2() const { return bonus2_; }
    std::optional<int> BonusOnShow() const { return onShow_; }
    bool Peeking() const { return peeking_; }
    // The cards' own, for the scene's tests.
    CartelaOndira& Card(int card);

protected:
    void Joga() override;
    bool HoldsTable() const override;
    bool HoldsTheWayOut() const override { return onShow_.has_value() || heldBonus_ > 0; }
    bool IsRevealing() const override;

private:
    void ShowBet(bool jackpotLive) override;
    double BallInterval() const override;
    Routine iniciaSorteio() override;
    void doClone() override;
    void PlaceBall() override;
    void OnBallChecked() override;
    Routine ShowEvaluation(const Round::Reports& reports) override;
    Routine preparaExtra() override;
    bool ReadyToSell() const override;
    void Compra() override;
    void AdvanceReveal() override;
    Routine DeliverExtraBall() override;
    void OnOfferClosed() override;
    void ClearCabinet() override;
    bool BeginsWhatIsOwed() override;

    void LookForBonus();
    void ShowNextOwed();
    void Show(int bonus);
    Node* GameOf(int bonus) const;
    Routine Filar();
    Routine PayBonusAfterPayment(int coins, int bonusId);

    bool bonus1_ = false;  // a perimeter game is owed and hasn't begun
    bool bonus2_ = false;  // the oysters or the wheel are owed and haven't begun
    bool pagouBonus1_ = false;
    bool pagouBonus2_ = false;
    std::optional<int> onShow_;     // the bonus game on show, which reports once
    bool peeking_ = false;          // the extra button opens the peek's steps
    int heldBonus_ = 0;             // reported during a payment, and paid after it
    std::vector<BingoBonus> owed_;  // still to be shown, in turn
    Random deal_;                   // the game on show's
    std::optional<bool> jackpotLive_;
};

void BuildOndessa(Node& scene);

}  // namespace vorandel
