/*
 * Keeps the pending win and draws a face at the start, so the pick only chooses which die shows
 * the result. The first pick dims the other dice and starts the fall, which ends in `Land`, where
 * the win is raised and the result shown. After that the game rests and hands back.
 */
#include "slot/bonus/dice/dados_manager.h"

#include "engine/motion/tween.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

constexpr int kWinWithoutSlot = 100;
constexpr float kEarliestRoll = 0.1f;
constexpr float kLatestRoll = 0.3f;
constexpr double kRollFrameSeconds = 0.032;
constexpr float kFallStepSeconds = 0.016f;
constexpr float kHoverSeconds = 0.1f;
constexpr float kFallSpeed = kPictureSize.y;  // pixels a second

}  // namespace

void DadosManager::OnStart() {
    dPremio_ = PendingWin().value_or(kWinWithoutSlot);
    ShowAmount(*txtPremio, dPremio_);
    OnTouch(dados, [this](int index) { abreDado(index); });
    NumDado();
    for (Button* die : dados) {
        // Each die starts rolling after its own random delay, so they don't tumble in step.
        const float delay = SharedRandom().Range(kEarliestRoll, kLatestRoll);
        die->node().Get<Flipbook>()->Loop(spritesDadoAnim, kRollFrameSeconds, delay);
    }
}

// A drawn 3 is kept as 3 in `face_` for `Land` and returned as 2, its place among the face
// pictures.
int DadosManager::NumDado() {
    face_ = dice_game::DrawFace(SharedRandom());
    return face_ - 1;
}

void DadosManager::OnUpdate() {
    if (const auto index = PickedByKey()) abreDado(*index);
}

void DadosManager::abreDado(int index) {
    if (std::exchange(escolheu_, true)) return;
    soundEscolha->Play();
    Spotlight(dados, dados[index]->node());
    StartRoutine(Falling(dados[index]->node()));
}

Routine DadosManager::Falling(Node& die) {
    // The drift would otherwise keep writing the die's y and rotation against the fall.
    tween::Stop(die);
    die.scale = Uniform(1);
    die.rotation = 0;
    die.Get<Flipbook>()->Loop(spritesDadoAnim, kFallStepSeconds);
    // Six steps pass with the die in the air, as 6 * 0.016 is 0.096; the seventh, at 0.112, is the
    // first to move it. The last step can overshoot, so `Land` sets the exact height.
    for (float time = kFallStepSeconds; die.position.y >= kLandingY; time += kFallStepSeconds) {
        co_await Seconds(kFallStepSeconds);
        if (time > kHoverSeconds) die.position.y -= kFallStepSeconds * kFallSpeed;
    }
    Land(die);
    co_await Sai();
}

void DadosManager::Land(Node& die) {
    die.position.y = kLandingY;
    die.Get<Flipbook>()->Show(spritesDadoNumbers[face_ - 1]);
    AddToPendingWin(dice_game::Gain(face_, dPremio_));
    // With a win of 200 and a face of 3 the sign shows 600. Without a slot it keeps the amount
    // from the start.
    if (PendingWin()) ShowAmount(*txtPremio, SaturatingMultiply(dPremio_, face_));

    soundLanding->Play();
    tween::PunchScale(die, {0.25f, -0.25f}, {.time = 0.5f});
    txtMultiplier->text = "x" + std::to_string(face_);
    Node& multiplier = *txtMultiplier->node().parent();
    multiplier.position.x = die.position.x;
    multiplier.SetActive(true);
    if (face_ == 1) return SetHint("O prêmio continua seu");
    SetHint("Que sorte!");
    soundGain->Play();
    Jolt(txtPremio->node());
    Celebrate(die);
}

}  // namespace vorandel
