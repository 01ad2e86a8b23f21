/*
 * Draws the winning value at the start, waits for one pick by touch or key, and opens that pot
 * before it shows the value above it. From there two routines run side by side: one opens the
 * remaining pots and shows what they might have held, the other pays. Paying ends either with a
 * reload into the pumpkin stage or with the prize counted out and the game left. `Params` carries
 * the stage and the bonus amount, which is also the number on the bonus sign.
 */
#include "slot/bonus/cauldron/caldeira_manager.h"

#include "engine/motion/tween.h"
#include "slot/grimsel_sounds.h"
#include "slot/params.h"

namespace vorandel {
namespace {

using cauldron_game::kBonusMark;
using cauldron_game::kPots;

constexpr double kFrameSeconds = 0.08;
// An opening pot's pictures are taller, for the plume; the lift keeps its foot on the ground.
constexpr float kOpenHeight = 390;
constexpr float kValueSpringSeconds = 0.35f;
constexpr float kMissedValueScale = 0.8f;
constexpr Color kMissedValueTint = Rgb(0x9088a8);

// The lift is half of what the picture gains in height while a pot opens: (390 - 154) / 2 = 118
// for a cauldron and (390 - 160) / 2 = 115 for a pumpkin.
struct Stage {
    cauldron_game::Values values;
    const char* footer;
    float lift;
};

const Stage& CurrentStage() {
    static constexpr Stage kCauldrons = {cauldron_game::kCauldronValues, "x50   x75   x100   x150  BONUS", 118};
    static constexpr Stage kPumpkins = {cauldron_game::kPumpkinValues, "x150   x200   x250   x500   x1000", 115};
    return Params::Get().isAbobora ? kPumpkins : kCauldrons;
}

// A value of 75 gives "slot/bonus/value_75", while the mark has a picture named by word.
Sprite PictureOfValue(int value) {
    return "slot/bonus/value_" + (value == kBonusMark ? "bonus" : std::to_string(value));
}

}  // namespace

void CaldeiraManager::OnStart() {
    txtRodape->text = CurrentStage().footer;
    valorAberto_ = cauldron_game::Draw(CurrentStage().values, SharedRandom());
    OnTouch(caldeiras, [this](int index) { abre(index); });
    for (Button* pot : caldeiras) pot->node().Get<Flipbook>()->Loop(spritesIdle, kFrameSeconds);
}

void CaldeiraManager::OnUpdate() {
    // Redrawn at each update, so the counters follow the payment step by step without `pagaSai`
    // having to refresh them.
    drawTexts();
    ShowAmount(*txtBonus, Params::Get().caldBonus);
    if (const auto index = PickedByKey()) Pick(*index, 0);
}

// The flag is set before the delay runs, so a key pressed while a touch is still waiting starts
// nothing.
void CaldeiraManager::Pick(int index, double delay) {
    if (!std::exchange(abriu_, true)) StartRoutine(Playing(index, delay));
}

Routine CaldeiraManager::Playing(int aberto, double delay) {
    if (delay > 0) co_await Seconds(delay);
    for (Button* pot : caldeiras) pot->node().Get<Flipbook>()->Stop();
    // The pots that open from here on are the ones that weren't picked.
    Params::Get().isOutros = false;
    const RoutineHandle opening = StartRoutine(PlayCaldeira(aberto));
    Params::Get().isOutros = true;
    // The value stays hidden until the picked pot has gone through its whole opening.
    co_await opening;
    onCaldFinish(aberto);
}

void CaldeiraManager::onCaldFinish(int aberto) {
    ShowValue(aberto, valorAberto_);
    Node& number = numeros[aberto]->node();
    halo->SetWorldPosition(number.WorldPosition());
    halo->SetActive(true);
    soundReveal->Play();
    // Neither routine waits for the other, so the payment starts while the other pots are still
    // opening.
    StartRoutine(RevealingOthers(aberto));
    StartRoutine(pagaSai(number));
}

Routine CaldeiraManager::PlayCaldeira(int index) {
    Node& pot = caldeiras[index]->node();
    auto& flipbook = *pot.Get<Flipbook>();
    sound->Play();
    // A cauldron's centre is at 77, half of 154. Lifted by 118 it is at 195, half of 390, so the
    // foot stays at 0. Both changes are undone once the idle picture is back.
    const float height = std::exchange(pot.size.y, kOpenHeight);
    pot.position.y += CurrentStage().lift;
    co_await flipbook.Play(spritesAnimation, kFrameSeconds);
    flipbook.Show(spritesIdle.front());
    pot.size.y = height;
    pot.position.y -= CurrentStage().lift;
    sound->Stop();
}

Routine CaldeiraManager::RevealingOthers(int aberto) {
    std::vector<int> others;
    RoutineHandle opening;
    for (int index = 0; index < kPots; ++index) {
        if (index == aberto) continue;
        others.push_back(index);
        opening = StartRoutine(PlayCaldeira(index));
    }
    // Only the last handle is kept. The pots start together and play the same frames at the same
    // pace, so waiting for one covers them all.
    co_await opening;

    // If pot 2 was picked, `others` holds 0, 1, 3 and 4, and the third value goes above pot 3.
    const auto fakes = cauldron_game::Others(CurrentStage().values, valorAberto_, SharedRandom());
    for (std::size_t i = 0; i < fakes.size(); ++i) {
        Image& number = *numeros[others[i]];
        // Shade and size come before `ShowValue`, whose spring grows from nothing to the scale the
        // node has at that moment.
        number.color = kMissedValueTint;
        number.node().scale = Uniform(kMissedValueScale);
        ShowValue(others[i], fakes[i]);
    }
}

void CaldeiraManager::ShowValue(int index, int value) {
    numeros[index]->sprite = PictureOfValue(value);
    tween::ScaleFrom(numeros[index]->node(), {}, {.time = kValueSpringSeconds, .ease = Ease::OutBack});
}

Routine CaldeiraManager::pagaSai(Node& number) {
    Params& params = Params::Get();
    // The mark adds nothing to the win. The stage flag has to be set before the reload, because
    // the new scene reads it to choose its look and values.
    if (valorAberto_ == kBonusMark) {
        SetHint("Você achou as abóboras!");
        GrimselSounds::PlayBonus();
        Cheer(number);
        co_await Seconds(kRestBeforeLeaving);
        params.isAbobora = true;
        params.curScene = SlotOverlay::caldeiraoScene;
        Reload();
        co_return;
    }

    SetHint("Que sorte!");
    Celebrate(number);
    const auto take = [this, &params](int step, int rest) {
        params.caldBonus = rest;
        PayOwed(step);
    };
    // The prize is worked out before the count, which overwrites `caldBonus` with the rest at each
    // step. Owing it first covers a scene that goes away halfway through the count.
    const int prize = cauldron_game::Prize(valorAberto_, params.caldBonus);
    Owe(prize);
    co_await CountOut(prize, CountingPace(), &number, take);
    co_await Sai();
}

}  // namespace vorandel
