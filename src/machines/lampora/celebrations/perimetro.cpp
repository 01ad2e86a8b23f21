/*
 * Runs a launched ball that lights tiles along its way, the prize loop that follows, and a
 * scrolling title. Perimetro's steps hand on through flags: engatilhado_ lets the launcher go,
 * disparou_ allows the end, and enterLoop_ opens the loop of coins, tiles and label in gameLoop.
 * The end comes when the sound is silent after the launch. LetrasPerimetros keeps its Flags in
 * AppState, so its instances know of one another's scroll.
 */
#include "machines/lampora/celebrations/perimetro.h"

#include "engine/audio/audio_source.h"
#include "engine/core/build_info.h"
#include "engine/core/debug_log.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

namespace vorandel {
namespace {

constexpr float kTrailTurns[] = {0, 0, 0, 0, -90, 0, 270, 0, 0, 0, -90};  // by marker
constexpr float kCockSpeed = 2.5f;
constexpr double kLauncherTick = 0.1;
constexpr double kCockedCheck = 1;
constexpr float kDropSeconds = 0.3f;
constexpr float kBurstSeconds = 20 * kStepSeconds;
constexpr double kLabelBlink[] = {0.1, 0.1, 0.1, 0.1, 0.2};  // shown and hidden in turn
constexpr int kShines = 3;
constexpr double kBetweenShines = 0.2;
constexpr double kBeforeCoins = 0.56;
constexpr double kBetweenTiles = 0.2;
constexpr double kLoopBlink = 0.3;

constexpr float kLettersGrowSeconds = 0.5f;
constexpr double kLettersBlink = 0.3;
constexpr double kSkippedIntroSeconds = 0.1;
constexpr float kScrollingScale = 1.5f;
constexpr double kVoiceAfterScroll = 0.5;
constexpr float kScrollEnd = -10;

}  // namespace

void BolaPerimetro::OnApproach(std::size_t marker) {
    if (girar) node().rotation += spinSpeed * (marker == 0 ? 1.5f : -1.5f);
    // The trail is a node of its own: it steps toward the same marker at the same speed, and the
    // base class moves the ball itself afterwards.
    StepToward(*Trail, Marca[marker]->position, speed);
}

void BolaPerimetro::OnMarker(std::size_t marker) {
    // Indexed without a check, so Tiles needs at least as many entries as Marca.
    Tiles[marker]->SetActive(true);
    if (marker < std::size(kTrailTurns)) Trail->rotation += kTrailTurns[marker];
}

void Perimetro::OnCreate() {
    Bola->Trail->SetActive(false);
    Bola->onRunEnd.Connect(*this, [this] { StartRoutine(BolaCai()); });
    DebugPrint("Iniciando");
    bg->position = home;
    StartRoutine(Lanca());
}

void Perimetro::OnUpdate() {
    gameLoop();
    if (IsDevelopmentBuild() && Input::KeyDown("f1")) inicia();
}

Routine Perimetro::Lanca() {
    co_await PivotSlide(*bg, shown);
    sndPerimetro->Play();
    // Engatilha runs alongside, and its flag is looked at once a second, so the shot can come up
    // to a second after the launcher is cocked.
    StartRoutine(Engatilha());
    while (!engatilhado_) co_await Seconds(kCockedCheck);
    StartRoutine(Dispara());
    inicia();
}

Routine Perimetro::Engatilha() {
    while (!HasArrived(lancador->position, maxLancadorPos)) {
        StepToward(*lancador, maxLancadorPos, kCockSpeed);
        StepToward(Bola->node(), maxLancadorPos, kCockSpeed);
        co_await Seconds(kLauncherTick);
    }
    engatilhado_ = true;
}

Routine Perimetro::Dispara() {
    while (!HasArrived(lancador->position, lancadorPos)) {
        StepToward(*lancador, lancadorPos, 2 * Bola->speed);
        co_await Seconds(kLauncherTick);
        StepToward(Bola->node(), lancadorPos, 2 * Bola->speed);
    }
    // Until this is set, gameLoop doesn't take silence for the end; the sound starts only after
    // the slide in.
    disparou_ = true;
}

void Perimetro::inicia() {
    Bola->terminou = false;
    Bola->Trail->SetActive(true);
}

Routine Perimetro::BolaCai() {
    co_await Grow(Bola->node(), 1, 0.2f, kDropSeconds);
    Bola->node().SetActive(false);
    Bola->Trail->SetActive(false);
    co_await anima750x();
}

Routine Perimetro::anima750x() {
    x750off->SetActive(false);
    explode->SetActive(true);
    co_await Grow(*explode, 1, 191, kBurstSeconds);
    explode->SetActive(false);

    for (int blink = 0; blink < 2; ++blink) {
        // Shown in phases 0, 2 and 4. A round lasts 0.6 seconds and ends lit, so the two rounds
        // join in a lit stretch of 0.3. Neon stays on afterwards, while the label is put out
        // below.
        for (std::size_t phase = 0; phase < std::size(kLabelBlink); ++phase) {
            x750on->SetActive(phase % 2 == 0);
            Neon->SetActive(phase % 2 == 0);
            co_await Seconds(kLabelBlink[phase]);
        }
    }
    x750on->SetActive(false);
    limpa();
    banner->SetActive(true);

    for (int shine = 0; shine < kShines; ++shine) {
        bg->Instantiate("Brilho", Brilho);
        co_await Seconds(kBetweenShines);
    }
    co_await Seconds(kBeforeCoins);
    coins->Play();
    // Last, because from here gameLoop drives banner, tiles and coins and would cut across the
    // steps above.
    enterLoop_ = true;
}

void Perimetro::gameLoop() {
    if (gameOver_) return;
    if (disparou_ && !sndPerimetro->IsPlaying()) {
        // Set at once, so that the slide out is started a single time.
        gameOver_ = true;
        coins->Stop();
        StartRoutine(SlideOutAndDestroy(*bg, home, node()));
        return;
    }
    if (!enterLoop_) return;
    if (!coins->IsPlaying()) {
        banner->SetActive(true);
        limpa();
        coins->Play();
    }
    if (!allTilesOn_) {
        StartRoutine(ligaTiles());
        StartRoutine(liga750x());
    }
}

void Perimetro::limpa() {
    grade->SetActive(false);
    lancador->SetActive(false);
    SetAllActive(Bola->Tiles, false);
    // Clearing this is what makes gameLoop light the tiles again.
    allTilesOn_ = false;
}

Routine Perimetro::ligaTiles() {
    for (Node* tile : Bola->Tiles) {
        tile->SetActive(true);
        co_await Seconds(kBetweenTiles);
    }
    allTilesOn_ = true;
}

Routine Perimetro::liga750x() {
    // On, off, on, off in 1.2 seconds; the line after the loop leaves the label lit.
    for (int phase = 0; phase < 4; ++phase) {
        x750on->SetActive(phase % 2 == 0);
        co_await Seconds(kLoopBlink);
    }
    x750on->SetActive(true);
}

Routine LetrasPerimetros::ScalaUp() {
    // A reference, so the test of slide after the waits sees what another instance has done
    // meanwhile.
    Flags& flags = AppState<Flags>();
    // Its last scroll has left it out of sight.
    scroll->content->position = {};
    if (flags.canScale) {
        co_await Grow(*banner, 0, 1, kLettersGrowSeconds);
        vozPerimetro->Play();
        for (int phase = 0; phase < 4; ++phase) {
            co_await Seconds(kLettersBlink);
            // Hidden first and shown last, so the banner is visible when it shrinks.
            banner->SetActive(phase % 2 == 1);
        }
        co_await Grow(*banner, 1, 0.1f, kLettersGrowSeconds);
    } else {
        co_await Seconds(kSkippedIntroSeconds);
    }
    banner->scale = Uniform(kScrollingScale);
    if (flags.slide) co_return;

    // While this stands, another instance that starts skips the introduction and returns before
    // this point.
    flags = {.slide = true, .canScale = false};
    ownsSlide_ = true;
    scroll->SetHorizontalNormalizedPosition(-pos_);
    co_await Seconds(kVoiceAfterScroll);
    vozPerimetro->Play();
}

void LetrasPerimetros::OnUpdate() {
    if (!AppState<Flags>().slide) return;
    scroll->SetHorizontalNormalizedPosition(-pos_);
    // pos_ counts down from 0 to -10 and is negated for the view, so a scroll takes about 10 /
    // Speed seconds.
    if (pos_ >= kScrollEnd) {
        pos_ -= Time::DeltaTime() * Speed;
        return;
    }
    pos_ = 0;
    AppState<Flags>() = {};
    // Given up before the node goes inactive, so OnDisable doesn't reset the flags a second time.
    ownsSlide_ = false;
    node().SetActive(false);
}

// A scroll that is cut short mustn't cost the next celebration its introduction.
void LetrasPerimetros::OnDisable() {
    if (std::exchange(ownsSlide_, false)) AppState<Flags>() = {};
}

}  // namespace vorandel
