/*
 * Runs the show as a chain of activations: the table slides in, the ball is switched on, the end
 * of its run sends it flying off, and that shows the burst, which in turn shows the tiles and the
 * pulsing banner. The exit stands apart from this chain, on a timer set at the start.
 */
#include "machines/lampora/celebrations/bumper.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/collider.h"
#include "engine/motion/particle_system.h"

namespace vorandel {
namespace {

// Counted from OnEnable, not from the burst, so a longer ball run leaves the banner less time.
constexpr double kLeaveAt = 18;
constexpr double kRestAfterSlide = 0.1;
constexpr Vec2 kFlyOffVelocity = Vec2{3, 2} * kUnit;
constexpr double kFlyOffSeconds = 1;
constexpr double kNeonPhase = 1;
constexpr float kBumperGrowSeconds = 0.8f;

constexpr float kLettersGrowSeconds = 0.1f;
constexpr double kLettersPeriod = 2;
constexpr float kSwellSeconds = 0.15f;
constexpr double kPeakSeconds = 0.05;
constexpr int kPeakWithSound = 7;

}  // namespace

void BumperMain::OnEnable() {
    bg->position = home;
    StartRoutine(abre());
    bgMusic->Play();
    Invoke("Termina", kLeaveAt, [this] { StartRoutine(SlideOutAndDestroy(*bg, home, node())); });
}

Routine BumperMain::abre() {
    co_await PivotSlide(*bg, shown);
    co_await Seconds(kRestAfterSlide);
    co_await NextFrame();
    Bola->node().SetActive(true);
    Bola->terminou = false;
}

Routine BolaBumper::FlyOff() {
    for (const double end = Time::Now() + kFlyOffSeconds; Time::Now() < end;) {
        node().position += kFlyOffVelocity * Time::DeltaTime();
        co_await NextFrame();
    }
    explode->SetActive(true);
    node().Destroy();
}

Routine ExplodeMe::Explode() {
    co_await OpenBurst(node());
    BannerBumper->SetActive(true);
    NeonBumber->SetActive(true);
    // The tiles lie under NeonBumber, so that node is activated before they are played.
    for (Animator* tile : tilesBumper) tile->Play("TileBumper");
    node().Destroy();
}

Routine NeonBumper::piscaNeon() {
    for (bool lit = false;; lit = !lit) {
        node().Get<Image>()->SetEnabled(lit);
        co_await Seconds(kNeonPhase);
    }
}

void ScalaBumper::OnCreate() {
    node().Get<Collider>()->onEnter.Connect(*this, [this](Collider&) {
        // A hit can come while the bumper is still growing; without the stop, Grow would go on
        // writing the scale.
        StopAllRoutines();
        node().scale = Uniform(1);
        node().Get<Animator>()->Play("BumperAnim");
    });
}

void ScalaBumper::OnEnable() { StartRoutine(Grow(node(), 0.1f, 0.9f, kBumperGrowSeconds)); }

void LetrasPerimetro::OnEnable() {
    StartRoutine(Scala());
    // The call at 0 comes while the banner is still growing and is skipped, so pulsing starts with
    // the call at 2 seconds.
    InvokeRepeating("piscaBanner", 0, kLettersPeriod, [this] {
        if (tamanhoNormal_ && !espere_) StartRoutine(Banner());
    });
}

Routine LetrasPerimetro::Scala() {
    co_await Grow(node(), 0.1f, 0.6f, kLettersGrowSeconds);
    sndBumper1->Play();
    tamanhoNormal_ = true;
}

Routine LetrasPerimetro::Banner() {
    espere_ = true;
    neonB->SetActive(true);
    for (int pulse = 0; pulse < 2; ++pulse) {
        co_await Grow(node(), 0.7f, 1, kSwellSeconds);
        // The count runs on across calls at two pulses each, so 7 is the first pulse of the fourth
        // call, and the equality plays the sound just once.
        if (++conta_ == kPeakWithSound) sndBumber2->Play();
        coins->Play();
        co_await Seconds(kPeakSeconds);
        co_await Grow(node(), 1, 0.8f, kSwellSeconds);
    }
    neonB->SetActive(false);
    espere_ = false;
    coins->Stop();
}

}  // namespace vorandel
