/*
 * Deals which strawberries double, then takes one touch at a time: `fixTouch` leads to `Doubling`,
 * which waits for the next touch, or to `Losing`, which ends the game. The state refuses touches
 * while one is being resolved, and the close button hands back at once or, during a doubling,
 * after it is settled.
 */
#include "slot/bonus/double/dobra_manager.h"

#include "foundation/localization_manager.h"
#include "foundation/sound_manager.h"
#include "slot/bonus/berry.h"
#include "slot/grimsel_game.h"
#include "slot/prize_checker.h"

namespace vorandel {
namespace {

constexpr double kFrameSeconds = 0.1;
constexpr double kDoublingSeconds = 1;
constexpr double kRestAfterLoss = 2;

// Without a slot there is nothing to settle. A loss also calls off the scheduled payment.
void Settle(bool doubles) {
    GrimselGame* slot = GrimselGame::Game();
    if (!slot) return;
    slot->prizeChecker->StorePremio(double_game::WinAfter(doubles, slot->prizeChecker->premio()));
    if (!doubles) slot->scheduledPayment = false;
}

}  // namespace

void DobraManager::OnStart() {
    moraPrizes = double_game::Deal(SharedRandom());
    OnTouch(buttons, [this](int index) { StartRoutine(fixTouch(index)); });
    close->onClick.Connect(*this, [this] { OnClickClose(); });
}

void DobraManager::OnClickClose() {
    SoundManager::PlayClick();
    // Remembered for a touch that is still resolving, so the game doesn't leave before its result
    // is stored.
    closing_ = true;
    if (state_ != State::Resolving) HandBack();
}

Routine DobraManager::fixTouch(int index) {
    Berry& berry = *buttons[index]->node().Get<Berry>();
    // The strawberry is marked last, so a touch refused for the state or the closing leaves it
    // unopened.
    if (state_ != State::Waiting || closing_ || std::exchange(berry.aberto, true)) co_return;
    state_ = State::Resolving;
    co_await Seconds(kPickDelay);
    if (lastDoubled_) lastDoubled_->Idle();
    StartRoutine(moraPrizes[index] ? Doubling(berry) : Losing(berry));
}

Routine DobraManager::Doubling(Berry& berry) {
    sndPremio->Play();
    lastDoubled_ = &berry;
    // Runs beside the wait, so the win is settled after one second however long the animation
    // takes.
    StartRoutine(ShowingTwins(berry));
    co_await Seconds(kDoublingSeconds);

    Settle(true);
    Jolt(txtPremio->node());
    // With two doubling strawberries the first gives 1 < 2, so another is left; the second gives 2
    // < 2, and only caterpillars remain.
    const bool anyLeft = ++doublings_ < std::ranges::count(moraPrizes, true);
    SetHint(anyLeft ? "Arriscar de novo ou parar?" : "Agora só restam lagartas");
    state_ = State::Waiting;
    if (closing_) HandBack();
}

Routine DobraManager::ShowingTwins(Berry& berry) {
    co_await berry.flipbook->Play(spritesMorangoAnim, kFrameSeconds);
    berry.flipbook->Show(spriteDobrou);
    berry.ShowLabel(Localized("Dobrou"));
    Celebrate(berry.node());
}

Routine DobraManager::Losing(Berry& berry) {
    // Touches are refused from here on, but the close button may leave at once; the hand-back at
    // the end then has no effect.
    state_ = State::Lost;
    sndFim->Play();
    berry.flipbook->Play(spritesMorangoEnd, kFrameSeconds);
    Spotlight(buttons, berry.node());
    SetHint("A lagarta levou tudo!");
    kit::SetKey(kit::Caption(*close), "Continuar");
    Settle(false);
    co_await Seconds(kRestAfterLoss);
    HandBack();
}

}  // namespace vorandel
