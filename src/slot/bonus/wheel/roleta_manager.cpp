/*
 * Plays the wheel game as one routine: it reads the pending win, draws the sector, turns the wheel
 * to that sector's angle, announces the result and counts the gain. The animation has no say in
 * the outcome, since the sector is fixed before the first turn. Each frame of the spin goes
 * through rodaRoleta, which also drives the pointer and its tick.
 */
#include "slot/bonus/wheel/roleta_manager.h"

#include "foundation/angle_utils.h"
#include "foundation/numbers.h"
#include "foundation/sound_manager.h"

namespace vorandel {
namespace {

constexpr int kWinWithoutSlot = 520;
constexpr float kNearEnoughDegrees = 2;
constexpr float kPointerSwingDegrees = 30;
constexpr float kPointerSpeedShare = 0.5f;
constexpr double kFanfareDelay = 1;

}  // namespace

// The gain on a win of 1 excludes that win, hence the added 1: a gain of 2 reads "x3".
std::string RoletaManager::LabelOfSector(int sector) { return "x" + std::to_string(1 + wheel_game::Gain(sector, 1)); }

void RoletaManager::OnStart() {
    exitButton->onClick.Connect(*this, [this] { OnClickExit(); });
    StartRoutine(Playing());
}

Routine RoletaManager::Playing() {
    const int premio = PendingWin().value_or(kWinWithoutSlot);
    ShowAmount(*txtPremio, premio);
    const int sector = wheel_game::DrawSector(SharedRandom());
    // Sector 2 gives 2 * 15 + 10 = 40 degrees.
    co_await Spinning(AngleUtils::UnwrapAngle(sector * kSectorDegrees + angleOffset));
    OnRoletaStop(sector);
    co_await Pagando(premio, wheel_game::Gain(sector, premio));
    exitButton->node().SetActive(true);
}

Routine RoletaManager::Spinning(float target) {
    float speed = roletaSpeedMax;
    const double freeUntil = Time::Now() + SharedRandom().Range(initialWaitTimeStart, initialWaitTimeEnd);
    while (Time::Now() < freeUntil) {
        // With the default speeds the wheel brakes from 400 to 50 in about 1.2 seconds, before the
        // shortest free spin ends.
        speed = std::max(speed - Time::DeltaTime() * roletaStopSpeed, roletaSpeedMin);
        rodaRoleta(speed);
        co_await NextFrame();
    }

    const auto remainRotation = [this, target] { return AngleUtils::GetRemainRotation(roleta->rotation, target); };
    const float remainAtStart = remainRotation();
    const float speedAtStart = speed;
    // A start within 2 degrees of the target skips the loop, so the division below never meets a
    // zero remainAtStart.
    for (float remain = remainAtStart; remain >= kNearEnoughDegrees; remain = remainRotation()) {
        speed = Lerp(roletaSpeedMin, speedAtStart, Clamp01(remain / remainAtStart));
        // A long step would carry it past the target, and round again.
        if (speed * Time::DeltaTime() >= remain) break;
        rodaRoleta(speed);
        co_await NextFrame();
    }
    // Closes the last gap, so the wheel rests exactly on the drawn sector.
    roleta->rotation = target;
}

// One step of the wheel, which pushes the pointer aside until that snaps back with a tick.
void RoletaManager::rodaRoleta(float speed) {
    const float turn = speed * Time::DeltaTime();
    roleta->rotation = AngleUtils::UnwrapAngle(roleta->rotation + turn);
    // The pointer moves half as far as the wheel, so it ticks after a little more than 60 degrees
    // of turn.
    if (indicator->rotation < -kPointerSwingDegrees) {
        roletaSpinSound->Play();
        indicator->rotation = 0;
    } else {
        indicator->rotation -= turn * kPointerSpeedShare;
    }
}

void RoletaManager::OnRoletaStop(int sector) {
    indicator->rotation = 0;
    roletaSpinStopSound->Play();
    Invoke("fanfare", kFanfareDelay, [this] { roletaStopSound->Play(); });

    winningLight->SetActive(true);
    txtMultiplier->text = LabelOfSector(sector);
    Jolt(*txtMultiplier->node().parent());
    SetHint("Que sorte!");
    Celebrate(txtMultiplier->node());
}

Routine RoletaManager::Pagando(int premio, int rBonus) {
    // Refers to the routine's own parameter, which lives in the coroutine's frame across the wait.
    const auto take = [this, &premio](int step, int) {
        premio = SaturatingAdd(premio, step);
        ShowAmount(*txtPremio, premio);
    };
    const CountingPace pace{.largestStep = 1000, .secondsEach = 0.1};
    // Owed in full before the count and settled in full after it, unlike the strawberry harvest,
    // which settles at each step.
    Owe(rBonus);
    co_await CountOut(rBonus, pace, &txtMultiplier->node(), take);
    PayOwed(rBonus);
}

void RoletaManager::OnClickExit() {
    SoundManager::PlayClick();
    HandBack();
}

}  // namespace vorandel
