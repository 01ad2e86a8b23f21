/*
 * Draws a prize, turns the wheel to it and passes it on. OnStart sets the prizes first, since the
 * labels and the angle per segment depend on them. Show also starts loading the prize pop-up,
 * which is needed when the wheel has stopped. A click draws the result before the wheel moves;
 * Spin then acts it out over many frames, awaits Flashing, opens the pop-up and closes the screen.
 */
#include "lobby/rewards/roleta_spin.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "foundation/resources_helper.h"
#include "foundation/sound_manager.h"
#include "lobby/menu/main_menu.h"
#include "lobby/rewards/pop_up_roleta.h"
#include "lobby/rewards/roleta_diaria.h"
#include "lobby/top_bar/top_hud.h"

namespace vorandel {
namespace {

constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 7;
constexpr float kSecondsPerTurn = 1.2f;
constexpr double kRestAfterStop = 1;
constexpr int kFlashes = 6;
constexpr double kFlashInterval = 0.1;
constexpr double kRestAfterFlash = 1;

// A peg pushes the pointer aside while it is within so many degrees of it; then the spring takes it back.
constexpr float kPegReach = 3.5f;
constexpr float kFullDeflection = -30;
constexpr float kDeflectionKeptPerStep = 0.72f;

// The share of the angle turned at a share of the time: a quick run-up, and a long creep over the last pegs.
float SpinCurve(float progress) {
    constexpr float kBraking = 3.4f;
    // Runs from 0 to 1 with zero speed at both ends, is fastest at about 29% of the time and has
    // covered about 74% of the angle at half time.
    return 1 - std::pow(1 - progress, kBraking) * (1 + kBraking * progress);
}

}  // namespace

void RoletaSpin::OnStart() {
    roletaTexts->Prizes = RoletaDiaria::RoletaPrizes();
    roletaTexts->PlaceTexts();
    anglePerItem = 360.0f / static_cast<float>(roletaTexts->Prizes.size());
    spinButton->onClick.Connect(this, &RoletaSpin::OnClickSpin);
    SoundManager::ConfigAudios(node());
}

void RoletaSpin::Show() {
    GameScreen::Show();
    MainMenu::instance().bgm->Stop();
    TopHUD::instance().Hide();
    ResourcesHelper::LoadManagerAsync<PopUpRoleta>();
    backgroundMusic->Play();
}

void RoletaSpin::Hide() {
    GameScreen::Hide();
    MainMenu::instance().bgm->Play();
    backgroundMusic->Stop();
}

void RoletaSpin::OnClickSpin() {
    spinButton->interactable = false;
    if (spinning) return;
    tween::Stop(spinButton->node());
    randomTime = SharedRandom().Range(kFewestTurns, kMostTurns + 1);
    itemNumber = SharedRandom().Range(0, static_cast<int>(roletaTexts->Prizes.size()));
    const auto turns = static_cast<float>(randomTime);
    // With 15 prizes, item 4 and 6 turns, the spin takes 7.2 seconds and ends at 4 * 24 + 2160 =
    // 2256 degrees, which leaves segment 4 where segment 0 began.
    StartRoutine(Spin(turns * kSecondsPerTurn, anglePerItem * static_cast<float>(itemNumber) + turns * 360));
    mola->SetEnabled(true);
}

Routine RoletaSpin::Spin(float time, float maxAngle) {
    spinning = true;
    sons.roll->Play();
    lamps->Play("spinning");
    const float start = Roleta->rotation;
    for (float elapsed = 0; elapsed < time; elapsed += Time::DeltaTime()) {
        Roleta->rotation = start + (maxAngle - start) * SpinCurve(elapsed / time);
        DeflectPointer();
        co_await NextFrame();
    }

    // The loop ends without reaching progress 1, so the exact angle is set here.
    Roleta->rotation = maxAngle;
    mola->SetEnabled(false);
    spinning = false;
    sons.roll->Stop();
    ponteiro->rotation = 0;
    sons.halt->Play();
    lamps->Play("won");
    co_await Seconds(kRestAfterStop);

    co_await Flashing();
    PopUpRoleta::instance().ShowPopUp(roletaTexts->Prizes[itemNumber]);
    Hide();
}

void RoletaSpin::DeflectPointer() {
    // The pegs stand between the segments. This is negative while the nearest one is still coming.
    const float pegAngle = std::fmod(Roleta->rotation, anglePerItem) - anglePerItem / 2;
    // One degree past a peg the push is 4.5 / 7, about 0.64, which asks for some -19 degrees.
    const float push = std::abs(pegAngle) < kPegReach ? (pegAngle + kPegReach) / (2 * kPegReach) : 0;
    // Deflections are negative, so min keeps the stronger one: the peg's push, or what the spring
    // has left, such as -30, -21.6, -15.6 from frame to frame.
    ponteiro->rotation = std::min(push * kFullDeflection, ponteiro->rotation * kDeflectionKeptPerStep);
}

Routine RoletaSpin::Flashing() {
    sndStop->Play();
    sparks->Play();
    for (int flash = 0; flash < kFlashes; ++flash) {
        mascaraRoda->SetActive(!mascaraRoda->activeSelf());
        co_await Seconds(kFlashInterval);
    }
    // Six flips from hidden end at hidden, so the mask is lit once more for the rest.
    mascaraRoda->SetActive(true);
    co_await Seconds(kRestAfterFlash);
}

}  // namespace vorandel
