// The base of the bingo machines' controllers: the cards, the bet, the coins, the pending win and automatic play. The
// money of a game is its `Round`'s, played from the machine's row; the game itself, ball by ball, is shown by
// `DrawMachine` and the machines that derive from that.
//
// bingo.cpp holds activation, dealing, bets and buttons; bingo_round.cpp all that moves coins, and automatic play.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/rules/round.h"
#include "bingo/rules/round_driver.h"
#include "bingo/shell/machine_controls.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "foundation/cards/cartela_type.h"
#include "foundation/machine_list.h"
#include "foundation/singleton.h"

namespace vorandel {

class AudioAposta;
class AudioSource;
class Button;
class Cartela;
class HelpBook;
class RaffleManager;

// What the play button means at the moment.
enum class gameMode {
    modo_auto,              // automatic play was chosen
    modo_jogando,           // the draw is running
    modo_extra,             // the extra-ball offer is open
    modo_espera,            // waiting for a game
    modo_cancelando_extra,  // the offer is being closed
    modo_pulando,           // the player asked to skip the rest of the draw
};

std::string_view NameOf(gameMode mode);

class Bingo : public Singleton<Bingo>, public MachineControls {
public:
    static constexpr char Tag[] = "Bingo";
    static constexpr const auto& Bingos = kBingos;
    static constexpr const auto& Games = kGames;

    static bool IsBingo() { return HasInstance(); }

    // That component of the current machine's own node, if there are both.
    template <class T>
    static T* Get() {
        return IsBingo() ? instance().node().Get<T>() : nullptr;
    }

    explicit Bingo(const MachineRow& row);
    ~Bingo() override;

    // Set by the scene. A machine leaves out the sounds that it doesn't play.
    std::vector<Node*> bola;  // one for each ball of the draw
    std::vector<Button*> cartelaButtons;
    AudioAposta* sndAposta = nullptr;
    AudioSource* sndCtl = nullptr;  // plays one-shots
    AudioSource* sndTrigger = nullptr;
    AudioSource* sndTriggerExtra = nullptr;
    AudioSource* sndExtraPos = nullptr;
    AudioSource* sndTemExtra = nullptr;
    AudioSource* sndJoga = nullptr;
    AudioSource* sndApostaMaxima = nullptr;
    AudioSource* sndExtra = nullptr;
    AudioSource* sndFechaCompra = nullptr;
    AudioSource* sndNumera = nullptr;
    AudioSource* bgMusic = nullptr;
    std::function<void(HelpBook&)> writeHelp;

    // What sets one machine apart from another: its row, and the show.
    const MachineRow& Row() const { return round_->Row(); }
    int MaxExtras() const { return Row().MostExtras(); }
    int MaxNumberBola() const { return Row().deal.maxNumber; }
    float GetAvoidIntersectionModifier() const { return Row().deal.avoidIntersection; }
    int GetMaxBolas() const { return Row().maxBolas; }
    CartelaType GetCartelaType() const { return Row().cardType; }
    int CartelaSize() const { return CellCount(GetCartelaType()); }
    virtual float autoTime() const { return 0.8f; }  // seconds between the steps of automatic play
    virtual Vec2 GetBallScale() const { return {1, 1}; }
    virtual std::vector<std::string> GetPrizes() const { return {}; }  // keys of the legacy pattern catalogue

    // The state of play

    gameMode GetModo() const { return Modo; }
    GamePhase Phase() const { return round_->Phase(); }
    // From the charge until no more balls can come.
    bool IsGameInPlay() const { return round_->IsInPlay(); }
    bool IsPaying() const { return pagando; }
    bool sorteando() const { return curBall > 0 && curBall < BallCount(); }
    int BallCount() const { return static_cast<int>(bola.size()); }
    int GetCurBall() const { return curBall; }
    int GetExtraIndex() const { return round_->ExtrasDrawn(); }
    const std::vector<int>& GetBolas() const { return bolas; }
    void SetBolas(std::vector<int> numbers) { bolas = std::move(numbers); }
    // Every ball that has been shown and still exists, in the order in which each was first shown.
    std::vector<Node*> GetClones() const;
    RaffleManager& Engine() const { return *raffleManager; }
    const Round& GetRound() const { return *round_; }
    Round& GetRound() { return *round_; }
    // The order of the round's steps, which the show follows.
    RoundDriver& Driver() { return *driver_; }
    // The seed of the stream that the rules draw from: the deal, the engine's balls, free balls and bonus games.
    std::uint64_t RulesSeed() const { return rulesSeed_; }
    // Starts that stream afresh, as a test does to choose what chance decides next.
    void SeedRules(std::uint64_t seed) { rules_ = Random(rulesSeed_ = seed); }

    // Cards. The queries look at the open ones.

    const std::vector<Cartela*>& GetCartelas();
    std::vector<Cartela*> GetOpenCartelas();
    std::vector<int> GetCartelaNumbersAll();
    bool IsExtra();
    bool IsFilar();
    bool inPause();
    bool IsPlayingPremioAnimation() override;
    void StopPremioAnimationCartelas() override;
    int GetAllMelado() override;

    // Setting a game up. All of these are refused while one is in play or being paid.

    int GetAposta() const override { return Aposta; }
    void apostaPlus() override;
    void apostaMinus() override;
    void ApostaMaxima() override;
    // Silently, and without showing it.
    void AddAposta(int amount);
    void Numera() override;
    bool IsJackpot() const;
    bool ButtonsLocked() const override { return buttonsLocked_; }

    // Coins

    // The pending win lives only in the store, so it survives leaving the machine.
    static int Ganho();
    // Shows the cards' prizes without storing them.
    void UpdateGanhoUI();
    // The round does this at every near miss. It changes nothing that is on show.
    int CalculateExtraPrice();
    void antecipa() override;

    // Automatic play

    void toggleAuto() override;
    // N plays run N + 1 games.
    void setqJogadas(int plays, int extrasToBuy) override;
    void cancelaAuto() override;

protected:
    // Clears the table for the next game.
    virtual void reset() = 0;
    // Starts a game, or pays or clears the last one.
    virtual void Joga() = 0;
    // Applies and shows the bet and the open cards.
    virtual void atualizaAposta() = 0;
    // Locks or unlocks the machine's own controls along with the bar's.
    virtual void desativaTogles(bool) {}
    // A paid ball is being uncovered, and waits for a press of the buy button.
    virtual bool IsRevealing() const { return false; }

    void OnEnable() override;
    void OnStart() override;

    // Routines and delayed calls that belong to one game. They end when the table is cleared or a game starts.
    RoutineHandle StartInGame(Routine routine);
    RoutineHandle InvokeInGame(double seconds, Action action);
    void EndGameRoutines();

    bool CanSetUp() const { return !IsGameInPlay() && !pagando && !HoldsTable(); }
    // Something that belongs to the last game, such as a bonus game, is still owed or on show: nothing may be set up,
    // begun or paid until it has ended.
    virtual bool HoldsTable() const { return false; }
    // Something is on show that would lose coins on the way out, such as a bonus game that hasn't reported yet: the
    // back key waits for it.
    virtual bool HoldsTheWayOut() const { return false; }
    // The player is on the way out, and wouldn't get to see what is bought now.
    static bool IsLeaving();
    // False locks the buttons that set a game up; true unlocks them, if that is allowed.
    void desativaBotoes(bool on);
    // The offer stands, with a price on show and no purchase under way.
    bool OfferAwaitsChoice() const {
        return Phase() == GamePhase::Offer && round_->PriceOnShow().has_value() && !comprando;
    }
    // Shows, hides, locks and unlocks the offer's buttons to suit the state of the game.
    void RefreshOfferButtons();
    // These take the Portuguese text.
    static void ShowOnPlayButton(std::string_view key);
    static void ShowOnTopBar(std::string_view key);
    static void EnablePlayButton(bool on);
    // Hands the controls back to the player.
    void WaitForNextGame();

    // Shows a ball at a place of the world. A zero scale stands for `GetBallScale`; any other leaves the ball's own.
    Node& InitBall(Node& ball, Node* parent, Vec2 position, float rotation, Vec2 scale);
    void ResetBalls();

    // The charge: the jackpot's share and the stake, or a free play, and the game's experience and score. False, and
    // nothing charged, when the game can't be afforded.
    bool setJackpot();
    void IncreaxeXp();
    static void SubtractCreditos(int amount);
    static void SetGanho(int ganho);
    // The open cards check the ball at hand, drawn or extra, and show what it did; what the step did, for the show.
    RoundDriver::BallStep CheckCartelas();
    // The cards' second look at their near misses, shown a step after a ball.
    void RefreshCartelas();
    void UpdateGanho();
    // Whether chance gives a free extra ball.
    bool GetExtraGratis() { return round_->GetExtraGratis(); }
    // Pays that much, or the pending win for 0, and then clears the table.
    void PagaExecutar(int ganho);
    // Ends a game whose offer has closed: pays its win, or just clears the table.
    void ResetPagaExecutar();
    // Tells the player, in a moment, that the coins don't cover an extra ball.
    void onSemCredito(bool useGains);

    void StartJogaAuto();
    void CancelRepeatingAuto() { repeatingAuto_.Stop(); }
    // Counts one automatic game down.
    void verificaAuto();

    Routine WaitingPause(double pollSeconds = 0.1);
    // Offers the press that stops a celebration, if one is playing.
    void CheckPlayingPremioAnimation();
    void StopPremioAnimation(Cartela& card);

    gameMode Modo = gameMode::modo_auto;
    // Before the engine, which draws from it.
    std::uint64_t rulesSeed_;
    Random rules_;
    std::unique_ptr<RaffleManager> raffleManager;

    std::vector<bool> Aberta = std::vector<bool>(4, true);  // which cards are open
    int Aposta = 1;                                         // the bet per card
    int ApostaTotal = 0;                                    // the stake of a game
    int Jackpot = 100'000;                                  // as it stood when the player came in

    std::vector<int> bolas;  // the game's numbers: the draw, then the extra balls
    int curBall = 0;         // in `bolas`
    Node* clone = nullptr;   // the ball launched last

    bool temExtra = false;   // the offer is being prepared, or goes on
    bool comprando = false;  // from a charge until the machine is ready to sell again
    bool pagando = false;    // a payout is counting

    int qJogadas = 0;  // automatic games still to count down
    int comprar = 0;   // extra balls that automatic play may buy in a game

    Round& round() { return *round_; }
    void ShowReports(const Round::Reports& reports, bool refresh = false);

private:
    // The player's coins and pending win, as the round sees them.
    class PlayerWallet final : public Wallet {
    public:
        int Balance() const override;
        void Debit(int amount) override;
        void Credit(int amount) override;
        int PendingWin() const override;
        void SetPendingWin(int amount) override;
        void AddJackpotShare(int share) override;
        void KeepUnderWay(const GameUnderWay* game) override;
    };

    void OnUpdate() override;
    void OnDestroy() override;
    void ConfirmExit();
    Routine PreloadScreens();
    void ResetNumetosCartelas();
    void SetCartelaToBolas();
    void ChangeAposta(int bet);
    bool AnyOpenCard(const std::function<bool(const Cartela&)>& test);
    int SumOfOpenCards(const std::function<int(const Cartela&)>& value);

    static void AddCreditos(int amount);
    Routine Pagando(int ganho);
    Routine PayBeforeLeaving();
    void PrePaga(int ganho);
    void PostPaga();
    void RestoreControls();

    void iniciaAuto();
    Routine RepeatingAuto();
    void jogaAuto();

    PlayerWallet wallet_;
    std::unique_ptr<Round> round_;
    std::unique_ptr<RoundDriver> driver_;
    std::vector<Cartela*> cartelas_;
    std::vector<Handle<Node>> clones_;  // every ball that has been shown; one destroyed since reads as none
    bool buttonsLocked_ = false;
    RoutineHandle repeatingAuto_;
};

}  // namespace vorandel
