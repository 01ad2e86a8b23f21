/*
 * Sets up a machine and its table between games. The constructor ties the round to the engine, the
 * wallet and the random stream; enabling the machine makes it current, and starting it deals the
 * first cards. The round deals the numbers, and the `Cartela` components and `bolas` are filled
 * from them. Changes to the bet or the cards go through `CanSetUp`, so they do nothing while a
 * game is in play, being paid or holding the table. The buttons and the balls on show are brought
 * into line with the round's phase from here too.
 */
#include "bingo/bingo.h"

#include <algorithm>
#include <array>

#include "bingo/audio_aposta.h"
#include "bingo/cartela.h"
#include "bingo/help_panel.h"
#include "bingo/outcome/raffle_manager.h"
#include "bingo/rules/round_rules.h"
#include "bingo/shell/auto_config_screen.h"
#include "bingo/shell/button_hud.h"
#include "bingo/shell/no_funds_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/build_info.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "foundation/collections.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "foundation/resources_helper.h"
#include "foundation/sound_manager.h"
#include "lobby/current_machine.h"
#include "lobby/levels/max_aposta_unlocked.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/settings/config_menu.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/shop/interstitial_controller.h"

namespace vorandel {
namespace {

constexpr char kGameScope[] = "game";
constexpr int kHighestBet = 100;

int MaxBet() { return MaxApostaUnlocked::GetCurrentMaxBidPerLevel(); }

// The ladder is 1 to 10, 15, 20, 25, 50, 100; a configured maximum may leave the bet between its rungs.
int BetAbove(int bet) { return bet < 10 ? bet + 1 : bet < 25 ? bet + 5 : bet == 25 ? 50 : bet == 50 ? 100 : bet; }
// Going down from 15 gives 10, from 10 gives 9, and 1 stays at 1.
int BetBelow(int bet) { return bet == 100 ? 50 : bet == 50 ? 25 : bet > 10 ? bet - 5 : std::max(bet - 1, 1); }

}  // namespace

std::string_view NameOf(gameMode mode) {
    // In the order of `gameMode`, whose values index this array; a new mode needs its name at the
    // same place.
    constexpr std::array kNames = {"modo_auto",   "modo_jogando",          "modo_extra",
                                   "modo_espera", "modo_cancelando_extra", "modo_pulando"};
    return kNames[static_cast<std::size_t>(mode)];
}

// The rules draw from a stream of their own, so that what the show draws changes nothing of the game.
Bingo::Bingo(const MachineRow& row)
    : rulesSeed_(SharedRandom().Next()), rules_(rulesSeed_), raffleManager(row.makeEngine({.random = rules_})) {
    // The round is given the engine and the wallet, and the driver is given the round, so they are
    // made in this order.
    round_ = std::make_unique<Round>(row, *raffleManager, wallet_, rules_);
    driver_ = std::make_unique<RoundDriver>(*round_, rules_);
}
// Defaulted here and not in the header, where `RaffleManager` is only declared and its
// `unique_ptr` couldn't destroy it.
Bingo::~Bingo() = default;

void Bingo::OnEnable() {
    Register(this);
    BecomeCurrent(*this);
    // The flag is stored, so it outlives a visit that ended in the middle of automatic play.
    Prefs::SetAuto(false);
    // The lobby's side reaches the machine through these callbacks: to show help, to pay what is
    // pending before leaving, and to ask whether a payout is counting.
    CurrentMachine::Attach(*this, {.showHelp = HelpPanel::LoadAndShow,
                                   .payPendingWin = [this] { return PayBeforeLeaving(); },
                                   .isPaying = [this] { return pagando; }});
    InterstitialController::RequestInterstitial();
    AnalyticsManager::Raise("bingo_opened", "bingo", World::Current().ActiveSceneName());
    // The pending win is stored, so one left over from an earlier visit shows at once.
    TopHUD::SetGanhoText(Ganho());
    SoundManager::RegisterMusic(*bgMusic);
    ConfigMenu::UpdateSettings();
}

void Bingo::OnStart() {
    bgMusic->Play();
    ResetNumetosCartelas();
    StartRoutine(PreloadScreens());
    // The member starts out as `modo_auto`; the machine waits for the player from here on.
    Modo = gameMode::modo_espera;
}

void Bingo::OnUpdate() {
    if (Input::KeyDown("l") && IsDevelopmentBuild()) PopUpLevelManager::StartShowLevelUp();
    if (Input::KeyDown(kBackKey)) ConfirmExit();
}

void Bingo::ConfirmExit() {
    // Asks nothing while another question is open, the loading panel is up, or something on show
    // would lose coins on the way out.
    if (!YesNoMenu::IsOpen() && !IsLeaving() && !HoldsTheWayOut()) TopHUD::ConfirmExitGame();
}

bool Bingo::IsLeaving() { return LoadingPanel::IsOpen(); }

Routine Bingo::PreloadScreens() {
    co_await ResourcesHelper::LoadingManagerAsync<NoFundsScreen>();
    co_await ResourcesHelper::LoadingManagerAsync<AutoConfigScreen>();
}

// The scope's name is what `EndGameRoutines` stops by. A routine started with plain
// `StartRoutine`, such as a payout, isn't stopped with the game.
RoutineHandle Bingo::StartInGame(Routine routine) { return StartRoutine(std::move(routine), kGameScope); }

RoutineHandle Bingo::InvokeInGame(double seconds, Action action) {
    return Invoke(kGameScope, seconds, std::move(action));
}

void Bingo::EndGameRoutines() {
    StopRoutine(kGameScope);
    CancelInvoke(kGameScope);
}

// Cards

const std::vector<Cartela*>& Bingo::GetCartelas() {
    // Looked up once and kept, so cards added after the first successful search aren't seen.
    if (cartelas_.empty()) cartelas_ = node().GetAllInChildren<Cartela>(true);
    return cartelas_;
}

std::vector<Cartela*> Bingo::GetOpenCartelas() {
    std::vector<Cartela*> open;
    // The call in the condition fills `cartelas_` before the body indexes it. `Aberta` needs an
    // entry for each card, as `at` throws beyond its end.
    for (std::size_t card = 0; card < GetCartelas().size(); ++card) {
        if (Aberta.at(card)) open.push_back(cartelas_[card]);
    }
    return open;
}

std::vector<int> Bingo::GetCartelaNumbersAll() {
    std::vector<int> numbers;
    // Takes closed cards too, unlike the queries below.
    for (const Cartela* card : GetCartelas()) std::ranges::copy(card->GetNumbers(), std::back_inserter(numbers));
    return numbers;
}

// A true test counts as 1, so the sum is the number of open cards that pass. Every open card is
// asked, even after one has passed.
bool Bingo::AnyOpenCard(const std::function<bool(const Cartela&)>& test) { return SumOfOpenCards(test) > 0; }

int Bingo::SumOfOpenCards(const std::function<int(const Cartela&)>& value) {
    int sum = 0;
    for (const Cartela* card : GetOpenCartelas()) sum += value(*card);
    return sum;
}

bool Bingo::IsExtra() { return round_->AnyCardWantsExtra(); }
bool Bingo::IsFilar() { return round_->IsFilar(); }
bool Bingo::inPause() { return AnyOpenCard(&Cartela::inPause); }
bool Bingo::IsPlayingPremioAnimation() { return AnyOpenCard(&Cartela::IsPlayingPremioAnimation); }
int Bingo::GetAllMelado() { return SumOfOpenCards(&Cartela::GetAllMelado); }

// Dealing

void Bingo::Numera() {
    if (!CanSetUp()) return;
    sndNumera->Play();
    ResetNumetosCartelas();
}

void Bingo::ResetNumetosCartelas() {
    // The round holds the numbers that count; the loop below copies them to the cards on show. The
    // deal draws from the rules' stream, so it uses up some of that stream.
    round_->Deal(rules_);
    for (int card = 0; card < round_->CardCount(); ++card) {
        const std::vector<int>& numbers = round_->Numbers(card);
        for (int cell = 0; cell < std::ssize(numbers); ++cell) GetCartelas().at(card)->setNum(cell, numbers[cell]);
        cartelas_[card]->Reset();
    }
    SetCartelaToBolas();
}

void Bingo::SetCartelaToBolas() {
    bolas.clear();
    for (const int number : GetCartelaNumbersAll()) {
        // Zero cells are left out and a number on several cards is kept once: 5, 0, 9, 5 gives 5,
        // 9.
        if (number != 0 && std::ranges::find(bolas, number) == bolas.end()) bolas.push_back(number);
    }
    ArrayExtensions::Shuffle(bolas);
}

// Bets

void Bingo::apostaPlus() { ChangeAposta(BetAbove(Aposta)); }
void Bingo::apostaMinus() { ChangeAposta(BetBelow(Aposta)); }

void Bingo::ChangeAposta(int bet) {
    if (!CanSetUp()) return;
    const int before = Aposta;
    // The step is clamped to the unlocked maximum. With a bet of 10 and a maximum of 12, the next
    // rung is 15, the step is 5, and the bet ends at 12.
    AddAposta(bet - before);
    // Silent when the bet was already at its limit and didn't move.
    if (Aposta != before) sndAposta->setAposta(Aposta);
    atualizaAposta();
}

void Bingo::AddAposta(int amount) {
    // Allows a bet of 0, which the plus and minus buttons don't lead to: `BetBelow` stops at 1.
    if (CanSetUp()) Aposta = std::clamp(Aposta + amount, 0, MaxBet());
}

void Bingo::ApostaMaxima() {
    if (!CanSetUp()) return;
    // The top of the ladder caps what the level unlocks: an unlocked 20 bets 20, an unlocked 500
    // bets 100.
    Aposta = std::min(MaxBet(), kHighestBet);
    sndCtl->PlayOneShot(sndApostaMaxima->clip);
    atualizaAposta();
    ShowOnPlayButton("PARAR");
    Joga();
}

bool Bingo::IsJackpot() const { return round_->JackpotLive(); }

// Buttons and balls

void Bingo::desativaBotoes(bool on) {
    // Asking to unlock at a time when nothing may be set up locks instead. Callers can therefore
    // ask without checking first, as `RestoreControls` does in the middle of a game. From here on
    // `on` is what was granted, and that is also what `desativaTogles` gets.
    on = on && CanSetUp();
    buttonsLocked_ = !on;
    const ButtonHUD& bar = ButtonHUD::instance();
    for (Button* button : {bar.btApostaPlus, bar.btApostaMinus, bar.btApostaMax, bar.btAuto, bar.btNumera}) {
        button->interactable = on;
    }
    for (Button* button : cartelaButtons) button->interactable = on;
    const TopHUD& top = TopHUD::instance();
    for (Button* button : {top.menu, top.plusCoins, top.config}) button->interactable = on;
    desativaTogles(on);
}

void Bingo::RefreshOfferButtons() {
    BotoesExtras& buttons = *ButtonHUD::instance().botoesExtras;
    // Outside automatic play the buttons appear before the offer opens, while the last balls are
    // still being drawn and extra balls are already expected.
    const bool announced = Phase() == GamePhase::Drawing && temExtra && !Prefs::GetAuto();
    buttons.node().SetActive(Phase() == GamePhase::Offer || announced);
    // The label empties whenever the group is hidden, which can happen after the price was worked out, and once the
    // last ball is sold, when a celebration can still hold the offer open.
    const std::optional<int> price = round_->PriceOnShow();
    if (!round_->HasBallLeft()) {
        buttons.price->txtEPrice->text.clear();
    } else if (price && buttons.node().activeSelf()) {
        buttons.price->setPrice(*price);
    }
    // Unlocks first; the calls below then take back what the moment doesn't allow. Their order
    // matters, since the buy button has to come back on after the lock.
    buttons.ativaBotoesExtras();
    if (!OfferAwaitsChoice()) buttons.desativaBotoesExtras();
    // Not the cancel button: a ball that is paid for can't be given up.
    if (IsRevealing()) buttons.ativaComprar();
}

void Bingo::ShowOnPlayButton(std::string_view key) { ButtonHUD::instance().txtJoga->text = Localized(key); }
void Bingo::ShowOnTopBar(std::string_view key) { TopHUD::instance().txtGanho->text = Localized(key); }
void Bingo::EnablePlayButton(bool on) { ButtonHUD::instance().btJoga->interactable = on; }

Node& Bingo::InitBall(Node& ball, Node* parent, Vec2 position, float rotation, Vec2 scale) {
    ball.SetActive(true);
    std::erase_if(clones_, [](const Handle<Node>& shown) { return !shown; });
    // A ball shown again keeps its first place in the list, which is the order that `GetClones`
    // promises.
    if (std::ranges::find(clones_, Handle<Node>(ball)) == clones_.end()) clones_.emplace_back(ball);
    if (parent && parent != ball.parent()) ball.SetParent(*parent);
    // Placed after the change of parent, so that the world position holds under the new one.
    ball.SetWorldPosition(position);
    ball.rotation = rotation;
    if (scale == Vec2{}) ball.scale = GetBallScale();
    // `ResetBalls` hides balls without destroying them, so a reused one may still carry a tint.
    if (auto* picture = ball.Get<Image>()) picture->color = kWhite;
    ball.tag = "clone";
    return ball;
}

std::vector<Node*> Bingo::GetClones() const {
    std::vector<Node*> balls;
    for (const Handle<Node>& ball : clones_) {
        // Balls hidden by `ResetBalls` are still listed; only destroyed ones are passed over.
        if (ball) balls.push_back(ball.get());
    }
    return balls;
}

void Bingo::ResetBalls() {
    // Handles to destroyed balls have to go first, because the loop below dereferences each one
    // left.
    std::erase_if(clones_, [](const Handle<Node>& shown) { return !shown; });
    for (const Handle<Node>& ball : clones_) ball->SetActive(false);
    clone = nullptr;
}

}  // namespace vorandel
