/*
 * Runs the strawberry game from the deal to the payout. A click reaches abreMorango, which either
 * harvests a prize or, on the end mark, shows the caterpillar and pays. Each harvest goes both to
 * moraPremio_, which is displayed, and to the owed amount, which paga settles step by step. The
 * flag abrindo_ lets one pick run at a time.
 */
#include "slot/bonus/strawberry/morango_manager.h"

#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/sound_manager.h"
#include "slot/bonus/berry.h"
#include "slot/grimsel_game.h"

namespace vorandel {
namespace {

constexpr double kFrameSeconds = 0.08;
constexpr int kPrizeWithoutSlot = 150;
constexpr int kCelebratedFactor = 50;

// The count is read at each pick, since later lines of the spin may still raise it.
int PrizeOf(int factor) {
    const GrimselGame* slot = GrimselGame::Game();
    if (!slot) return kPrizeWithoutSlot;
    return strawberry_game::Prize(factor, slot->chargedBet, slot->bonusController->Due(SlotBonus::Strawberry));
}

}  // namespace

void MorangoManager::OnStart() {
    moraPrizes = strawberry_game::Deal(SharedRandom());
    OnTouch(morangos, [this](int index) { OnClickMorango(index); });
}

void MorangoManager::OnClickMorango(int index) {
    if (abrindo_) return;
    SoundManager::PlayClick();
    abreMorango(index);
}

void MorangoManager::abreMorango(int index) {
    Berry& berry = *morangos[index]->node().Get<Berry>();
    // An opened berry returns before abrindo_ is set; otherwise nothing would clear the flag and
    // the game would stay locked.
    if (std::exchange(berry.aberto, true)) return;
    abrindo_ = true;
    const int factor = moraPrizes[index];
    // No path clears abrindo_ after the end mark, so further clicks are ignored during the payout.
    if (factor == strawberry_game::kEndMark) {
        ShowCaterpillar(berry);
        StartRoutine(paga());
    } else {
        StartRoutine(Harvesting(berry, factor));
    }
}

Routine MorangoManager::Harvesting(Berry& berry, int factor) {
    sndPremio->Play();
    const int prize = PrizeOf(factor);
    moraPremio_ = SaturatingAdd(moraPremio_, prize);
    // A harvest left before its count still pays what was picked.
    Owe(prize);
    co_await berry.flipbook->Play(prizeAnimation, kFrameSeconds);

    ShowAmount(*txtBonus, moraPremio_);
    berry.ShowLabel(FormatterUtils::ToStringNumber(prize));
    factor >= kCelebratedFactor ? Celebrate(berry.node()) : Cheer(berry.node());
    abrindo_ = false;
}

void MorangoManager::ShowCaterpillar(Berry& berry) {
    sndFim->Play();
    berry.flipbook->Play(noPrizeAnimation, kFrameSeconds);
    std::vector<Button*> unopened = morangos;
    // The caterpillar's own berry is already marked open, so it drops out of this list too.
    std::erase_if(unopened, [](Button* button) { return button->node().Get<Berry>()->aberto; });
    Spotlight(unopened, berry.node());
    SetHint("A lagarta! Fim da colheita");
}

Routine MorangoManager::paga() {
    const auto take = [this](int step, int rest) {
        // Each counted step reduces the debt by the same amount, so leaving midway leaves just the
        // remainder owed.
        PayOwed(step);
        ShowAmount(*txtBonus, rest);
    };
    const CountingPace silent{.chimes = false};
    co_await CountOut(moraPremio_, silent, &txtBonus->node(), take);
    co_await Sai();
}

}  // namespace vorandel
