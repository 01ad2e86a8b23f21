// The game that all bingo machines play, as the player sees it: charge, draw, skip, extra-ball offer, close, clear.
// It drives the machine's `Round`, which holds the rules and guards the coins, through the show; a machine derives
// from it and supplies its timings and its show through the hooks.
//
//   Clear --Joga--> Drawing --sortea--> Offer --fechaCompra--> Closing --> paid or cleared at once
//                      |                  | no card lacks a number any more
//                      +------------------+--> Over --Joga--> paid or cleared
#pragma once

#include <vector>

#include "bingo/bingo.h"

namespace vorandel {

class AbreFecha;
class PathBall;
class Text;

class DrawMachine : public Bingo {
public:
    // Set by the scene.
    std::vector<AbreFecha*> covers;  // by card, as are `cartelaButtons`, which this class binds
    std::vector<Text*> txtVpremios;  // the pay table's values
    std::vector<int> premios;        // what each of them shows, in bets
    std::vector<Vec2> startPos;      // where balls enter their paths
    float EsperaTurbo = 0.02f;       // seconds between balls with turbo on

    void onJoga() override;
    void compraExtra() override;
    void fechaCompra() override;
    // Opens or closes a card. Refused during a game, for the last open card, and while the card's cover slides.
    void fechaCartela(int card);
    // The same, unless the card's button is locked.
    void toggleCartelas(int card);
    int contaCartelas() const;
    bool IsOpen(int card) const { return Aberta.at(card); }
    // For a rack of extra balls: shows `number` on a ball at rest at a place of its parent.
    void PlaceExtra(PathBall& ball, Vec2 position, int number);

protected:
    // Times are in seconds.
    struct Pace {
        double beforeDraw = 0.2;
        double pausePoll = 0.1;            // how often the draw looks whether a card's pause has ended
        double afterDraw = 0;              // before it waits for the last ball to arrive
        double turboAutoRest = 3;          // lets the player see an automatic game in turbo
        double afterExtra = 0.5;           // from marking an extra ball to the next price
        double beforeSoldOut = 1;          // from there to the close, when no ball is left
        double beforeLapse = 0;            // or to the end of the game, when no card lacks a number any more
        double unboughtOnShow = 0;         // from the unbought balls on show to the payout
        double beforeNextGame = 1;         // from the press that clears a game without a win to the next game
        bool offerWaitsForBall = false;    // it is prepared only when the ball that decided it has arrived and no
                                           // card is paused
        bool skipsAutomaticGames = false;  // the first press skips the draw of an automatic game too
        bool servesLateSkip = false;       // a skip asked for after the last ball puts it straight into its place
    };

    DrawMachine(const MachineRow& row, const Pace& pace);

    // The show. The ball at hand is always `CurrentNumber()`.

    // The bet or the open cards have changed.
    virtual void ShowBet(bool jackpotLive) = 0;
    // Runs from the charge to the first ball.
    virtual Routine iniciaSorteio();
    // Launches ball `curBall`, and keeps it in `clone` if the draw should wait for it.
    virtual void doClone() = 0;
    // For a skip: puts ball `curBall` straight into its resting place.
    virtual void PlaceBall() = 0;
    virtual double BallInterval() const;
    // Which of `startPos` a ball of the draw enters by: by turns, unless the machine has an order of its own.
    virtual int EntryOf(int ball) const;
    Vec2 LaunchPoint(int ball) const { return startPos.at(static_cast<std::size_t>(EntryOf(ball))); }
    // The open cards have checked a ball, drawn or extra, and the pending win is up to date.
    virtual void OnBallChecked() {}
    // Lights the offer up. It must call `ShowExtraPrice`: nothing is sold before that.
    virtual Routine preparaExtra() = 0;
    // For the cabinet's own price display.
    virtual void OnPriceShown(int) {}
    // The next ball was made free after the one just bought.
    virtual void OnFreeBallAnnounced() {}
    bool HasBallLeft() const { return GetRound().HasBallLeft(); }
    // A ball was paid for. An override that uncovers it in steps answers `IsRevealing` and `AdvanceReveal` meanwhile,
    // and then goes on with this version, or with `ExtraVerifica`.
    virtual void Compra();
    virtual void AdvanceReveal() {}
    // The cabinet can take a purchase now. Until it can, a press of buy is ignored before it charges, and the next
    // ball's sale waits for it.
    virtual bool ReadyToSell() const { return true; }
    // Brings extra ball `extraIndex` out; the cards check it when this ends.
    virtual Routine DeliverExtraBall() = 0;
    // The offer was closed: show the unbought balls, and put out its lights.
    virtual void OnOfferClosed() = 0;
    // A cabinet that has to make room for the unbought balls first answers false until they are on show.
    virtual bool UnboughtOnShow() const { return true; }
    // On cards that award after the draw: shows what the evaluation at the end of the draw made, card by card. The
    // prizes are final, and stored, before this begins; the offer opens when it ends.
    virtual Routine ShowEvaluation(const Round::Reports& reports);
    // No more balls can come. True when the machine owes the game something more first, such as a bonus game, and
    // will itself pay or clear the table once that has ended; false leaves the win to the next press, or pays it at
    // once after an offer was closed.
    virtual bool BeginsWhatIsOwed() { return false; }
    // Back to the look between games, with the offer's lights out. Also called when the machine is created.
    virtual void ClearCabinet() = 0;

    // For the hooks.

    int CurrentNumber() const { return curBall < std::ssize(bolas) ? bolas[curBall] : 0; }
    // Shows that number on a ball, at rest at a place of the world.
    void Place(PathBall& ball, Vec2 position);
    // Sends ball `curBall` from its entry along its path at `speed`, and has the draw wait for it.
    void LaunchFromEntry(PathBall& ball, float speed);
    // Puts the balls that weren't bought at the ends of their paths, greyed out. The one after them is then at hand.
    void ShowUnbought(const std::vector<PathBall*>& extras);
    // Puts the price worked out last on show, which is then what the next ball costs.
    void ShowExtraPrice();
    // The cabinet and the offer's buttons show the price that the round has on show.
    void ShowPriceOnShow();
    // The cards check the paid ball, and the offer goes on or ends.
    void ExtraVerifica();

    void OnCreate() override;
    void reset() override;
    void Joga() override;
    void atualizaAposta() override;
    void desativaTogles(bool on) override;

private:
    bool limpo() const { return Phase() == GamePhase::Clear; }
    bool podeJogar() const;
    void StartGame();
    void ResetaJoga();
    void StopJogada();

    Routine sortea();
    Routine EvaluateAfterDraw();
    Routine RefreshNextStep();
    void MostraTodas();
    void CheckDrawnBall();
    bool OpensOffer();
    void PrepareOffer();
    bool IsBallRolling() const;
    void EndDraw();
    void EndGame();

    Routine doExtra();
    Routine VerificaExtra();
    Routine AwaitUnbought();
    void PayAfterUnbought();
    void FinishClosing();

    Pace pace_;
    bool quebra_ = false;        // the player asked to skip the rest of the draw
    Round::Reports evaluation_;  // on cards that award after the draw, what its last ball let them make
};

}  // namespace vorandel
