/*
 * Runs Ondessa's round on top of DrawMachine: the flight of the balls, the cards' turn to show
 * results, the sale of extra balls and the bonus games that come before the win is settled. An
 * extra ball arrives either by flight, in DeliverExtraBall, or covered, in Filar, where presses on
 * the buy button uncover it. For bonus games, BeginsWhatIsOwed takes the round's list and shows
 * the first; recebeBonus adds its coins and shows the next, until the list is empty. Meanwhile
 * HoldsTable keeps Joga from starting another game.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/ondessa.h"

#include <fmt/format.h>

#include "bingo/rules/machines.h"
#include "bingo/rules/ondessa_bonus_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/core/random.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "machines/common/path_ball.h"
#include "machines/tessaron_corimba_ondessa/ondessa/cartela_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/sorteador_ondessa.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kTurboPitch = 1.1f;
constexpr float kWaitsWithoutTurbo = 3;  // times `EsperaTurbo`
constexpr double kPanelSettles = 0.5;
constexpr double kOfferLightsUp = 0.2;
constexpr double kBeforeExtraShows = 0.5;
constexpr double kExtraBallPoll = 0.1;
constexpr double kExtraBallOnShow = 0.5;
constexpr double kPeekTick = 0.5;

// The points of a ball's path are relative to its parent node, so they go through the parent's
// transform and not the ball's own.
Vec2 InWorld(const PathBall& ball, Vec2 point) { return ball.node().parent()->WorldTransform().Apply(point); }

}  // namespace

Ondessa::Ondessa()
    : DrawMachine(FindMachineRow("Ondessa"), {.beforeDraw = 0.2,
                                              .pausePoll = 0.1,
                                              .afterExtra = 0.2,
                                              .beforeSoldOut = 1,
                                              .beforeLapse = 1,
                                              .unboughtOnShow = 3,
                                              .beforeNextGame = 1,
                                              .skipsAutomaticGames = true}) {}

std::vector<std::string> Ondessa::GetPrizes() const {
    return {"v",         "perimetro", "piramide", "cruz", "grade", "duplotriangulo", "quadrado", "mira", "m",
            "triangulo", "v2",        "l1",       "l2",   "l3",    "l1_l2",          "l1_l3",    "l2_l3"};
}

// The cast is unchecked, so the cards of this machine must all be of type CartelaOndira.
CartelaOndira& Ondessa::Card(int card) { return *static_cast<CartelaOndira*>(GetCartelas().at(card)); }

void Ondessa::ShowBet(bool jackpotLive) {
    txtJackpot->text = jackpotLive ? ToStringNumber(Jackpot) : "";
    PlacaAcumulado->SetActive(!jackpotLive);
    placaLigada->SetActive(jackpotLive);
    // Only a change sounds, not the machine's first look at the bet.
    const bool changed = jackpotLive_.has_value() && *jackpotLive_ != jackpotLive;
    // Stored after the comparison above, which needs the former state. The optional is empty until
    // the first bet is shown, and that is how the first look stays silent.
    jackpotLive_ = jackpotLive;
    if (changed) (jackpotLive ? sndLigaAcumulado : sndDesligaAcumulado)->Play();
}

// The draw

double Ondessa::BallInterval() const { return Prefs::GetTurbo() ? EsperaTurbo : kWaitsWithoutTurbo * EsperaTurbo; }

Routine Ondessa::iniciaSorteio() {
    while (posCartelas->alterando()) co_await NextFrame();
    // The draw needs the panel back in its normal place. If an offer left it slid away, it is sent
    // back and given half a second before the first ball.
    if (!posCartelas->isNormalPos()) {
        posCartelas->setNormalPos();
        co_await Seconds(kPanelSettles);
    }
    co_await DrawMachine::iniciaSorteio();
}

void Ondessa::doClone() {
    const bool turbo = Prefs::GetTurbo();
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    LaunchFromEntry(*bola[curBall]->Get<PathBall>(), turbo ? kTurboBallSpeed : kBallSpeed);
    Sorteador->showBolao(CurrentNumber());
    // By the ball's place in the draw, not by its number.
    if (curBall < std::ssize(sndBolas)) sndTrigger->clip = sndBolas[curBall];
    // When the draw has more balls than there are clips, the clip set last stays and sounds again.
    sndTrigger->Play();
}

// Puts the ball straight at the end of its path, with no flight and no sound. The path must have
// at least one point.
void Ondessa::PlaceBall() {
    auto& ball = *bola[curBall]->Get<PathBall>();
    Place(ball, InWorld(ball, ball.myPath.back()));
    Sorteador->showBolao(CurrentNumber());
}

// The cards are shown one after another, each once the one before has shown all its wins.
Routine Ondessa::ShowEvaluation(const Round::Reports& reports) {
    for (int card = 0; card < std::ssize(reports); ++card) {
        if (!IsOpen(card)) continue;
        Card(card).ShowRefresh(reports[card]);
        co_await WaitingPause();
    }
    // Left until the cards have all been refreshed, since it asks their rules what they earned.
    LookForBonus();
}

void Ondessa::OnBallChecked() {
    // Nothing is looked for before the last ball of the draw; from then on each check looks again,
    // so an extra ball can earn a bonus game too.
    if (curBall >= BallCount()) LookForBonus();
}

// The offer

Routine Ondessa::preparaExtra() {
    DebugPrint("preparaExtra");
    if (posCartelas->isNormalPos()) Sorteador->showTampaExtra(true);
    sndExtra->Play();
    co_await Seconds(kOfferLightsUp);
    ShowExtraPrice();
}

// The first press slides the drawn balls away, and only the next one buys.
void Ondessa::compraExtra() {
    // Comes first because the same button serves both purposes: while a covered ball is being
    // uncovered, a press moves that on and must not buy another.
    if (IsRevealing()) return AdvanceReveal();
    if (OfferAwaitsChoice() && !posCartelas->isExtraPos()) {
        // A press during the slide is dropped, so a quick double press doesn't buy by accident.
        if (posCartelas->alterando()) return;
        Sorteador->abreOstra(false);
        posCartelas->setExtraPos();
        return;
    }
    DebugPrint(fmt::format("compraExtra Filar: Filar={} prontoFilar={}", ToInvariant(IsFilar()),
                           ToInvariant(Sorteador->prontoFilar())));
    DrawMachine::compraExtra();
}

// The panel's place is the buy button's business (the first press slides it), so that a purchase never waits for it.
bool Ondessa::ReadyToSell() const { return !posCartelas->alterando() && !peeking_; }

void Ondessa::Compra() {
    if (!IsFilar()) return DrawMachine::Compra();
    StartInGame(Filar());
}

bool Ondessa::IsRevealing() const { return peeking_ && Phase() == GamePhase::Offer; }

void Ondessa::AdvanceReveal() { Sorteador->filar(); }

// A ball bought while a card is one short of full rests in its slot under a lid, and shows over four presses. The
// cards check it once it shows. It earns no experience.
Routine Ondessa::Filar() {
    PathBall& ball = *extras.at(GetExtraIndex());
    PlaceExtra(ball, ball.myPath.back(), CurrentNumber());
    Sorteador->iniciaFilar(CurrentNumber(), GetExtraIndex());
    // Set before the buttons are refreshed, because IsRevealing and ReadyToSell both read it: from
    // here on presses uncover the ball and nothing can be sold.
    peeking_ = true;
    RefreshOfferButtons();
    while (!Sorteador->filou() || inPause()) co_await Seconds(kPeekTick);
    // Lowered before the check, so that selling is no longer held back by a ball that already
    // shows.
    peeking_ = false;
    ExtraVerifica();
}

// The big ball shows the number half a second after the sound, just as the small one sets off from
// the start of its path. The routine then waits for the landing and for any pause to end, and
// keeps the ball on show for another half second.
Routine Ondessa::DeliverExtraBall() {
    PathBall& ball = *extras.at(GetExtraIndex());
    DebugPrint(fmt::format("doExtra curball={} extraIndex={}", curBall, GetExtraIndex()));
    sndTriggerExtra->Play();
    co_await Seconds(kBeforeExtraShows);
    Sorteador->showBolao(CurrentNumber());
    PlaceExtra(ball, ball.myPath.front(), CurrentNumber());
    ball.speed = kExtraBallSpeed;
    ball.Launch();
    while (!ball.terminou() || inPause()) co_await Seconds(kExtraBallPoll);
    co_await Seconds(kExtraBallOnShow);
}

void Ondessa::OnOfferClosed() {
    sndFechaCompra->Play();
    if (!posCartelas->isExtraPos()) posCartelas->setExtraPos();
    // Remembered because ShowUnbought may move `curBall` on. If it doesn't, no ball was left to
    // show and the display keeps what it has.
    const int first = curBall;
    ShowUnbought(extras);
    if (curBall > first) Sorteador->showUltimaExtra(bolas[curBall - 1]);
}

void Ondessa::ClearCabinet() {
    peeking_ = false;
    // The paid marks go as well; if they stayed, the next round could not raise the same bonus
    // games.
    bonus1_ = bonus2_ = pagouBonus1_ = pagouBonus2_ = false;
    owed_.clear();
    Sorteador->reset();
    posCartelas->escondeBotoes();
}

// Bonus games

void Ondessa::LookForBonus() {
    // Worked out afresh at each call: a flag rises if any open card earned the game and it hasn't
    // been shown this round. With both earned and the perimeter already played, just `bonus2_`
    // rises.
    bonus1_ = bonus2_ = false;
    for (int card = 0; card < std::ssize(GetCartelas()); ++card) {
        if (!IsOpen(card)) continue;
        bonus1_ |= !pagouBonus1_ && Card(card).bonusPerimetro();
        bonus2_ |= !pagouBonus2_ && Card(card).bonusDTriangulo();
    }
    if (bonus1_ || bonus2_) cancelaAuto();
}

// Covers the whole life of a bonus game: earned but not begun, on show, and reported with its
// coins still waiting for a payment to end.
bool Ondessa::HoldsTable() const { return bonus1_ || bonus2_ || onShow_.has_value() || heldBonus_ > 0; }

void Ondessa::Joga() {
    if (HoldsTable()) return;
    DrawMachine::Joga();
}

// The game is over, and its win waits for the bonus games that it earned, in the order that the round gives them.
bool Ondessa::BeginsWhatIsOwed() {
    LookForBonus();
    owed_ = Driver().BonusGamesOwed();
    ShowNextOwed();
    // True only if a game really went on show; with an empty list it is false.
    return onShow_.has_value();
}

void Ondessa::ShowNextOwed() {
    if (owed_.empty()) return;
    const BingoBonus game = owed_.front();
    owed_.erase(owed_.begin());
    if (game == BingoBonus::Perimeter) {
        // Marked as paid when it is shown, not when it reports, so that a later LookForBonus can't
        // raise it a second time. The oysters and the wheel share the other pair of flags.
        pagouBonus1_ = true;
        bonus1_ = false;
    } else {
        pagouBonus2_ = true;
        bonus2_ = false;
    }
    // Fetched before Show, so that the deal is in place when the game's node becomes active.
    deal_ = Driver().BonusDeal();
    Show(game == BingoBonus::Perimeter ? kBonusPerimetro : game == BingoBonus::Oysters ? kBonusOstras : kBonusRoda);
}

namespace {

// Any other id counts as the wheel. That holds because recebeBonus first checks the id against the
// game on show.
BingoBonus GameReporting(int bonusId) {
    return bonusId == kBonusPerimetro ? BingoBonus::Perimeter
           : bonusId == kBonusOstras  ? BingoBonus::Oysters
                                      : BingoBonus::Wheel;
}

}  // namespace

// Null for an unknown id as well as for a game that the scene doesn't have, so the result has to
// be tested before use.
Node* Ondessa::GameOf(int bonus) const {
    switch (bonus) {
        case kBonusPerimetro: return bonusPerimetro;
        case kBonusRoda: return bonusDTriangulo;
        case kBonusOstras: return bonusDTriangulo2;
        default: return nullptr;
    }
}

void Ondessa::Show(int bonus) {
    Node* game = GameOf(bonus);
    if (!game) {
        DebugPrint(fmt::format("no bonus game {} in this scene", bonus));
        return;
    }
    cancelaAuto();
    desativaBotoes(false);
    EnablePlayButton(false);
    ShowOnTopBar("BONUS");
    // Set before the node is activated, so that even a report made at once would match the game on
    // show.
    onShow_ = bonus;
    game->SetActive(true);
}

// Each showing reports once; a report from a game that isn't on show is not taken.
void Ondessa::recebeBonus(int valor, int BonusId) {
    // An empty optional equals no id, so a second report from the same game is turned away too.
    if (onShow_ != BonusId) {
        DebugPrint(fmt::format("recebeBonus {} from a game that isn't on show", BonusId));
        return;
    }
    onShow_.reset();
    if (Node* game = GameOf(BonusId)) game->SetActive(false);
    DebugPrint(fmt::format("recebeBonus valor={} BonusId={}", valor, BonusId));
    if (IsPaying()) {
        // Keeps HoldsTable true while the coins wait, so no new game can start before they are
        // added. Negative amounts count as 0.
        heldBonus_ = SaturatingAdd(heldBonus_, std::max(0, valor));
        StartRoutine(PayBonusAfterPayment(valor, BonusId));
        return;
    }
    Driver().AddBonus(GameReporting(BonusId), valor);
    UpdateGanho();
    ShowNextOwed();
    // Another game has just gone on show, so the settling waits for its report; the last one gets
    // past this line.
    if (onShow_) return;
    ResetPagaExecutar();
}

// Should a report ever meet a payment, its coins are paid once that payment has ended.
Routine Ondessa::PayBonusAfterPayment(int coins, int bonusId) {
    while (IsPaying()) co_await NextFrame();
    // Gives back just this report's share: with 500 held for reports of 300 and 200, the first
    // leaves 200 and the table stays held until the second is done.
    heldBonus_ = std::max(0, heldBonus_ - std::max(0, coins));
    Driver().AddBonus(GameReporting(bonusId), coins);
    UpdateGanho();
    ResetPagaExecutar();
}

}  // namespace vorandel
