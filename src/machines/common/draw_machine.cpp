/*
 * Drives a game through routines that the play, buy and close buttons set off. `Joga` starts
 * `sortea`, which launches the balls of `bolas` one after another and has the cards check them;
 * `EndDraw` then leaves an offer open or ends the game. A purchase passes through `compraExtra`,
 * `Compra`, `doExtra`, `ExtraVerifica` and `VerificaExtra`, which goes back to the offer or ends
 * the game. `curBall` indexes `bolas` across drawn and extra balls alike, and `temExtra` tells
 * whether an offer has been opened or still goes on. `reset` brings both back before the table can
 * take another game.
 */
#include "machines/common/draw_machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "bingo/cartela.h"
#include "bingo/outcome/raffle_manager.h"
#include "bingo/rules/round_rules.h"
#include "bingo/shell/button_hud.h"
#include "bingo/shell/no_funds_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lobby/top_bar/top_hud.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/path_ball.h"

namespace vorandel {
namespace {

using enum gameMode;
using FormatterUtils::ToStringNumber;

constexpr double kBallInterval = 0.25;
constexpr double kLastPausePoll = 0.05;
constexpr double kEveryStep = 0;

}  // namespace

DrawMachine::DrawMachine(const MachineRow& row, const Pace& pace) : Bingo(row), pace_(pace) {}

void DrawMachine::OnCreate() {
    // Cards, rules and open flags are matched by position from here on, so a scene with another
    // number of cards than the round is refused before anything is bound.
    if (std::ssize(GetCartelas()) != round().CardCount()) {
        throw std::logic_error(fmt::format("{} has {} cards on show and {} in its row", Row().name,
                                           GetCartelas().size(), round().CardCount()));
    }
    for (int card = 0; card < round().CardCount(); ++card) GetCartelas()[card]->BindRules(round().Rules(card));
    Aberta.assign(GetCartelas().size(), true);
    for (int card = 0; card < std::ssize(cartelaButtons); ++card) {
        cartelaButtons[card]->onClick.Connect(*this, [this, card] { fechaCartela(card); });
    }
    Jackpot = Prefs::GetJackpot();
    round().SetJackpot(Jackpot);
    TopHUD::SetCreditosText(Prefs::GetCreditos());
    ShowOnTopBar("JOGAR");
    ClearCabinet();
    atualizaAposta();
}

// The bet and the cards

void DrawMachine::atualizaAposta() {
    // The round needs the bet and the open cards before `Stake` is read, because the total on show
    // is the round's own.
    round().SetBet(Aposta);
    for (int card = 0; card < std::ssize(Aberta); ++card) round().SetOpen(card, Aberta[card]);
    // Closed ones too: a card shows the bet at which it would play, also under its cover.
    for (Cartela* card : GetCartelas()) card->setAposta(Aposta);
    ApostaTotal = GetRound().Stake();
    ButtonHUD::instance().txtAposta->text = ToStringNumber(ApostaTotal);
    // `premios` counts in bets: at a bet of 5, an entry of 40 shows as 200. A text without an
    // entry makes `at` throw.
    for (std::size_t row = 0; row < txtVpremios.size(); ++row) {
        txtVpremios[row]->text = ToStringNumber(premios.at(row) * Aposta);
    }

    // The round tells the engine at the charge.
    const bool live = IsJackpot();
    for (Cartela* card : GetCartelas()) {
        card->setJackpot(Jackpot);
        live ? card->ativaAcumulado() : card->desativaAcumulado();
    }
    ShowBet(live);
}

int DrawMachine::contaCartelas() const { return static_cast<int>(std::count(Aberta.begin(), Aberta.end(), true)); }

// `opening` is the state that the card is about to take, so the refusal of the last open card
// concerns closing alone. After a change, `atualizaAposta` hands the open cards to the round and
// brings the stake up to date.
void DrawMachine::fechaCartela(int card) {
    const bool opening = !IsOpen(card);
    if (!CanSetUp() || covers.at(card)->Alterando() || (!opening && contaCartelas() == 1)) return;
    // A closed card is asked nothing, so a celebration left on it could no longer be stopped.
    GetCartelas()[card]->StopPremioAnimation();
    Aberta[card] = opening;
    covers[card]->togle(opening);
    desativaBotoes(!ButtonsLocked());
    atualizaAposta();
    DebugPrint(fmt::format("Cartelas Abertas: {}", contaCartelas()));
}

void DrawMachine::toggleCartelas(int card) {
    if (cartelaButtons.at(card)->interactable) fechaCartela(card);
}

// Locks the button of the one card still open, which `fechaCartela` would refuse to close anyway.
// With `Aberta` at {false, true, false} that is button 1. The search relies on at least one card
// being open.
void DrawMachine::desativaTogles(bool) {
    if (contaCartelas() > 1) return;
    cartelaButtons.at(std::find(Aberta.begin(), Aberta.end(), true) - Aberta.begin())->interactable = false;
}

// The play button

void DrawMachine::onJoga() {
    DebugPrint(fmt::format("onJoga start Modo: {}", NameOf(Modo)));
    // A press that stops a celebration does nothing else; it takes another one to act on the mode.
    if (IsPlayingPremioAnimation()) return StopPremioAnimationCartelas();
    if (Modo == modo_jogando) {
        Modo = modo_pulando;
        EnablePlayButton(false);
        StopJogada();
    } else if (Modo == modo_extra) {
        // During an offer the play button buys nothing: it just brings the offer's buttons up to
        // date.
        RefreshOfferButtons();
        DebugPrint("fix botoes extras mostra");
    } else if (Modo == modo_espera) {
        Joga();
    }
    DebugPrint(fmt::format("onJoga end Modo: {}", NameOf(Modo)));
}

bool DrawMachine::podeJogar() const { return limpo() && !IsLeaving() && Ganho() <= 0 && GetRound().CanAfford(); }

void DrawMachine::Joga() {
    if (inPause() || Phase() == GamePhase::Drawing) {
        DebugPrint("esta em pausa ou sorteando");
        DebugPrint("em pausa: " + ToInvariant(inPause()));
        DebugPrint("Sorteado: " + ToInvariant(sorteando()));
        DebugPrint(fmt::format("modo: {}", NameOf(Modo)));
        // Automatic play may leave the mode as it found it. This press puts it right, and the next one skips.
        if (sorteando() && Modo == modo_espera) {
            DebugPrint(fmt::format("_____ modo espera, corigindo para sorteando {}->modo_jogando", NameOf(Modo)));
            Modo = modo_jogando;
        }
        return;
    }
    DebugPrint("Nao esta em pausa ou sorteando");
    if (!CanSetUp()) return;

    // The order of these cases matters. A pending win is paid before the coins are looked at, so a
    // player whose last coins went into this game isn't told that they have run out.
    if (Ganho() > 0) {
        PagaExecutar(0);
    } else if (!round().CanAfford()) {
        cancelaAuto();
        ShowOnPlayButton("JOGAR");
        NoFundsScreen::instance().ShowNoFunds();
    } else if (limpo()) {
        StartGame();
    } else {
        ResetaJoga();
    }
}

// Clears a finished game without a win and, after a rest, calls `Joga` again, which now finds the
// table clear and goes on to `StartGame`.
void DrawMachine::ResetaJoga() {
    DebugPrint(Prefs::GetAuto() ? "Joga->ResetaJoga auto" : "Joga->ResetaJoga");
    reset();
    desativaBotoes(false);
    // Things may have changed during the rest, so `podeJogar` asks again. If the game can't start,
    // the buttons switched with `false` above are switched back with `true`.
    InvokeInGame(pace_.beforeNextGame, [this] { podeJogar() ? Joga() : desativaBotoes(true); });
}

void DrawMachine::StartGame() {
    EndGameRoutines();
    // If this refuses, the game doesn't begin, and the mode, the buttons and the captions stay as
    // they were.
    if (!setJackpot()) return;
    desativaBotoes(false);
    sndCtl->PlayOneShot(sndJoga->clip);
    if (!Prefs::GetAuto() || pace_.skipsAutomaticGames) Modo = modo_jogando;
    ShowOnPlayButton("PARAR");
    verificaAuto();
    StartInGame(sortea());
    ShowOnTopBar("BOA SORTE");
}

void DrawMachine::StopJogada() {
    if (inPause()) return;
    ShowOnPlayButton("JOGAR");
    ShowOnTopBar("JOGAR");
    // Just a request: `sortea` serves it before the next ball, and `EndDraw` takes it back.
    quebra_ = true;
}

// The draw

Routine DrawMachine::iniciaSorteio() { co_await Seconds(pace_.beforeDraw); }

double DrawMachine::BallInterval() const { return Prefs::GetTurbo() ? EsperaTurbo : kBallInterval; }

// With three entries, ball 7 enters by 7 % 3 = 1. A machine without entries gets 0, which avoids a
// division by zero, but it must not call `LaunchPoint`, whose `at` would throw.
int DrawMachine::EntryOf(int ball) const { return startPos.empty() ? 0 : ball % static_cast<int>(startPos.size()); }

Routine DrawMachine::sortea() {
    co_await iniciaSorteio();
    DebugPrint("sortea");
    bolas = round().Balls();

    bool skipped = false;
    // Both ways out leave `curBall` at `BallCount()`, since `MostraTodas` runs the same index to
    // the end. After a draw of 30 balls it is 30, the place of the first extra ball in `bolas`.
    for (; curBall < BallCount(); ++curBall) {
        if (quebra_) {
            MostraTodas();
            skipped = true;
            break;
        }
        while (inPause()) co_await NextFrame();
        doClone();
        // The cards check a ball as it sets off, not as it arrives, so the win can run ahead of
        // what the path shows.
        CheckDrawnBall();
        if (OpensOffer()) {
            // Holds the draw at the deciding ball until that ball is at rest and no card is
            // paused. The celebration is looked after frame by frame meanwhile, as the draw itself
            // stands still.
            while (pace_.offerWaitsForBall && (IsBallRolling() || inPause())) {
                CheckPlayingPremioAnimation();
                co_await NextFrame();
            }
            PrepareOffer();
        }
        co_await Seconds(BallInterval());
        if (inPause()) {
            DebugPrint(fmt::format("sortea inPause waiting curBall={}", curBall));
            co_await WaitingPause(pace_.pausePoll);
        }
    }

    if (pace_.afterDraw > 0) co_await Seconds(pace_.afterDraw);
    // `quebra_` stays set until `EndDraw`, so `skipped` is what tells a request already served in
    // the loop from one that came after its last look.
    const auto lateSkip = [this, &skipped] { return quebra_ && !skipped && pace_.servesLateSkip; };
    while (IsBallRolling() && !lateSkip()) co_await NextFrame();
    // Asked for while the last ball was on its way, the skip is served here, and not carried into the next game.
    if (lateSkip()) MostraTodas();
    if (Prefs::GetTurbo() && Prefs::GetAuto()) co_await Seconds(pace_.turboAutoRest);
    co_await WaitingPause(kLastPausePoll);
    // The first card's rules answer for the whole table here.
    if (round().Rules(0).AwardsAfterTheDraw()) co_await EvaluateAfterDraw();
    EndDraw();
}

// The cards made their patterns as the last ball was checked; they show them now.
Routine DrawMachine::EvaluateAfterDraw() {
    DebugPrint("checkPremios");
    // Taking the reports out leaves the member empty for the next game. The local also stays alive
    // in this routine's frame while `ShowEvaluation`, which receives it by reference, is
    // suspended.
    const Round::Reports reports = std::exchange(evaluation_, {});
    co_await ShowEvaluation(reports);
    co_await WaitingPause(pace_.pausePoll);
    // `temExtra` is already set if the offer was prepared during the draw, and preparing it again
    // would start `preparaExtra` twice.
    if (round().OfferDecided() && !temExtra) PrepareOffer();
}

Routine DrawMachine::ShowEvaluation(const Round::Reports& reports) {
    ShowReports(reports, true);
    co_return;
}

// Every ball goes to its place at once. The cards check those that they haven't seen yet.
void DrawMachine::MostraTodas() {
    DebugPrint("MostraTodas");
    ResetBalls();
    // Starts from the first ball again, because `ResetBalls` has just put away those already
    // launched.
    for (curBall = 0; curBall < BallCount(); ++curBall) {
        PlaceBall();
        CheckDrawnBall();
        // The loop goes on after the deciding ball: the remaining ones still need their places,
        // and `temExtra` keeps the offer from being prepared again.
        if (!OpensOffer()) continue;
        Modo = modo_extra;
        PrepareOffer();
    }
    DebugPrint(fmt::format("MostraTelas fim temExtra={}", ToInvariant(temExtra)));
}

void DrawMachine::Place(PathBall& ball, Vec2 position) {
    InitBall(ball.node(), nullptr, position, 0, GetBallScale());
    ball.setNum(CurrentNumber());
}

void DrawMachine::LaunchFromEntry(PathBall& ball, float speed) {
    Place(ball, LaunchPoint(curBall));
    ball.speed = speed;
    // `IsBallRolling` looks at `clone`, so from here the draw waits for this ball and no longer
    // for the one before.
    clone = &ball.node();
    ball.Launch();
}

void DrawMachine::PlaceExtra(PathBall& ball, Vec2 position, int number) {
    // `InitBall` is given a place of the world, as in `Place`, so the rack's position goes through
    // the parent's transform first.
    InitBall(ball.node(), nullptr, ball.node().parent()->WorldTransform().Apply(position), 0, GetBallScale());
    ball.setNum(number);
}

void DrawMachine::CheckDrawnBall() {
    RoundDriver::BallStep step = CheckCartelas();
    // An empty evaluation doesn't overwrite an earlier one, which `EvaluateAfterDraw` has yet to
    // show.
    if (!step.evaluation.empty()) evaluation_ = std::move(step.evaluation);
    StartInGame(RefreshNextStep());
    // Comes before the hook, which is promised an up-to-date win.
    UpdateGanho();
    OnBallChecked();
}

Routine DrawMachine::RefreshNextStep() {
    co_await NextFrame();
    RefreshCartelas();
}

bool DrawMachine::OpensOffer() { return !temExtra && Driver().OfferOpensAfter(curBall); }

// `temExtra` goes up first, so `OpensOffer` answers false from now on. In automatic play the mode
// is left alone here.
void DrawMachine::PrepareOffer() {
    DebugPrint("tem extra simmmmm");
    temExtra = true;
    ShowReports(Driver().OpenOffer(), true);
    if (!Prefs::GetAuto()) Modo = modo_extra;
    RefreshOfferButtons();
    StartInGame(preparaExtra());
}

// A machine that keeps no `clone`, or one without a `PathBall`, has nothing to wait for, and this
// is then false at once.
bool DrawMachine::IsBallRolling() const {
    const PathBall* ball = clone ? clone->Get<PathBall>() : nullptr;
    return ball && !ball->terminou();
}

void DrawMachine::EndDraw() {
    DebugPrint(fmt::format("sortea fim temmExtra={}", ToInvariant(temExtra)));
    quebra_ = false;
    EnablePlayButton(true);
    RefreshCartelas();
    Driver().EndDraw();
    // The phase is read after the driver has ended the draw, as that may have changed it.
    if (Phase() == GamePhase::Offer) {
        // What the last balls flagged counts in the price, once it is on show.
        if (GetRound().PriceOnShow()) OnPriceShown(*GetRound().PriceOnShow());
        if (!Prefs::GetAuto()) Modo = modo_extra;
        RefreshOfferButtons();
    } else {
        EndGame();
        if (Prefs::GetAuto()) Modo = modo_auto;
    }
    UpdateGanho();
    DebugPrint(fmt::format("Sortea fim Ganho={} temExtra={}", Ganho(), ToInvariant(temExtra)));
    TopHUD::SetCreditosText(Prefs::GetCreditos());
}

// The win, if there is one, waits for the next press.
void DrawMachine::EndGame() {
    Driver().EndGame();
    RefreshOfferButtons();
    if (!BeginsWhatIsOwed()) WaitForNextGame();
}

// The offer

void DrawMachine::ShowExtraPrice() {
    Driver().ShowPrice();
    ShowPriceOnShow();
}

void DrawMachine::ShowPriceOnShow() {
    // Without a price on show the cabinet is told 0.
    OnPriceShown(round().PriceOnShow().value_or(0));
    RefreshOfferButtons();
}

// The guards run from the cheapest answer to the charge: a press may uncover a ball, close a
// sold-out offer, be ignored, or report missing coins. `Buy` is reached when none of these
// applies, so a refused press costs nothing.
void DrawMachine::compraExtra() {
    if (IsRevealing()) return AdvanceReveal();
    if (!OfferAwaitsChoice()) return;
    // A celebration has kept a sold-out offer from closing by itself.
    if (!HasBallLeft()) return fechaCompra();
    if (!ReadyToSell()) {
        DebugPrint("sorteador preparado=false");
        DebugPrint("pode comprar " + ToInvariant(OfferAwaitsChoice()));
        return;
    }
    if (!round().CanBuy()) {
        cancelaAuto();
        onSemCredito(true);
        return;
    }

    // Makes room for the bought number at `curBall` without cutting a longer list. After 30 drawn
    // balls the first purchase needs 31 places and goes to index 30, where `CurrentNumber` finds
    // it.
    bolas.resize(std::max<std::size_t>(bolas.size(), curBall + 1));
    bolas[curBall] = Driver().Buy();
    comprando = true;
    RefreshOfferButtons();
    Compra();
}

void DrawMachine::Compra() { StartInGame(doExtra()); }

Routine DrawMachine::doExtra() {
    DebugPrint("doExtra");
    if (inPause()) {
        DebugPrint("doExtra start inpause");
        co_await WaitingPause(kEveryStep);
    }
    IncreaxeXp();
    co_await DeliverExtraBall();
    ExtraVerifica();
}

void DrawMachine::ExtraVerifica() {
    CheckCartelas();
    StartInGame(RefreshNextStep());
    UpdateGanho();
    OnBallChecked();
    temExtra = IsExtra();
    if (temExtra) Modo = modo_extra;
    if (round().NextIsFree() && HasBallLeft()) OnFreeBallAnnounced();
    // Moves on after the check and the hooks, for which `CurrentNumber` still has to be the ball
    // just bought. From here the index is that of the next one.
    ++curBall;
    RefreshOfferButtons();
    StartInGame(VerificaExtra());
}

Routine DrawMachine::VerificaExtra() {
    co_await WaitingPause();
    if (pace_.afterExtra > 0) {
        co_await Seconds(pace_.afterExtra);
        co_await WaitingPause();
    }
    // The cards take their second look before the price is settled, so that what it flags is
    // counted in it.
    RefreshCartelas();
    Driver().SettlePrice();
    ShowPriceOnShow();
    // What the ball's second look flagged counts too.
    temExtra = IsExtra();

    const bool soldOut = !HasBallLeft();
    // With the default pace, a sold-out offer rests 1 second and the other cases go straight on.
    // While the offer continues there is no rest, whatever the pace says.
    const double rest = soldOut ? pace_.beforeSoldOut : temExtra ? 0 : pace_.beforeLapse;
    if (rest > 0) {
        co_await Seconds(rest);
        co_await WaitingPause();
    }
    while (HasBallLeft() && !ReadyToSell()) co_await NextFrame();
    comprando = false;
    // A celebration takes this as the press that stops it, and the offer then stays open.
    if (soldOut) fechaCompra();
    // `fechaCompra` may have closed the offer just above and taken over the payout. If it stopped
    // a celebration instead, the phase is still `Offer` and the buttons come back.
    if (Phase() != GamePhase::Offer) co_return;
    if (temExtra) {
        RefreshOfferButtons();
    } else {
        EndGame();
    }
}

void DrawMachine::fechaCompra() {
    if (IsPlayingPremioAnimation()) return StopPremioAnimationCartelas();
    if (!OfferAwaitsChoice()) return RefreshOfferButtons();

    temExtra = false;
    Driver().Close();
    Modo = modo_cancelando_extra;
    RefreshOfferButtons();
    OnOfferClosed();
    // Asked after `OnOfferClosed`, since that hook is what puts the unbought balls on show. A
    // cabinet that needs longer is polled once a frame by `AwaitUnbought`, and both ways meet in
    // `PayAfterUnbought`.
    if (UnboughtOnShow()) {
        PayAfterUnbought();
    } else {
        StartInGame(AwaitUnbought());
    }
}

Routine DrawMachine::AwaitUnbought() {
    while (!UnboughtOnShow()) co_await NextFrame();
    PayAfterUnbought();
}

void DrawMachine::PayAfterUnbought() {
    if (pace_.unboughtOnShow > 0) {
        InvokeInGame(pace_.unboughtOnShow, [this] { FinishClosing(); });
    } else {
        FinishClosing();
    }
}

void DrawMachine::ShowUnbought(const std::vector<PathBall*>& extras) {
    bolas = round().Unbought();
    // `slot` and `curBall` advance together, and `Place` reads the number through `curBall`. If
    // slot 2 pairs with `bolas[32]`, slot 3 pairs with `bolas[33]`, so `Unbought` has to be laid
    // out by the ball's index in the game. Each ball also needs a path that isn't empty.
    for (int slot = GetExtraIndex(); slot < std::ssize(extras); ++slot, ++curBall) {
        Place(*extras[slot], extras[slot]->myPath.back());
        extras[slot]->Dim();
    }
}

void DrawMachine::FinishClosing() {
    Driver().EndGame();
    if (!BeginsWhatIsOwed()) ResetPagaExecutar();
}

// The running routines end first; otherwise one of them could go on with balls and flags that are
// being cleared below.
void DrawMachine::reset() {
    EndGameRoutines();
    Driver().Clear();
    ResetBalls();
    for (Cartela* card : GetCartelas()) card->Reset();
    curBall = 0;
    temExtra = comprando = quebra_ = false;
    evaluation_.clear();
    Modo = modo_espera;
    ShowOnTopBar("JOGAR");
    ClearCabinet();
    RefreshOfferButtons();
}

}  // namespace vorandel
