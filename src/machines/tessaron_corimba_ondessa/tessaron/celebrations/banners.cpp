/*
 * Plays the prize banners as a chain in which each stage enables the next. The banner's root
 * component enables the rows; a row lights its tiles, sends its ray and fades in its neon; the row
 * that isn't secondary then enables the burst, which shows the banner chosen by `modo` and
 * destroys itself. Values such as `modo` are handed on before the node that uses them is enabled.
 * The remaining components are loops of scale, mirroring and spin that run on their own.
 */
#include "machines/tessaron_corimba_ondessa/tessaron/celebrations/banners.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "machines/common/celebration_kit.h"
#include "machines/common/lines_card.h"
#include "machines/common/slide.h"

namespace vorandel {
namespace {

constexpr float kNeonStep = 0.01f;
constexpr float kBurstStep = 0.1f;
constexpr double kBetweenSizes = 0.1;
constexpr float kPulseFrom = 0.6f;
constexpr float kPulseTo = 1;
constexpr float kPulseStep = 0.1f;
constexpr float kBurstFrom = 0.5f;
constexpr double kBetweenSweeps = 0.1;
constexpr float kSweepStep = 0.1f;
constexpr double kFlickerPeriod = 0.02;
constexpr double kSpinTurn = 0.2;
constexpr float kDegreesPerSpin = 1.5f;

}  // namespace

void BingoTessaron::OnEnable() {
    // Only the first row gets `modo`, as it is the one that opens the burst.
    Linhas[0]->Get<TillesCtlTessaron>()->modo = modo;
    SetAllActive(Linhas, true);
}

void LinhaDuplaTessaron::OnEnable() {
    // The first row's effect, with its burst, plays on the upper row of the two.
    if (modo == 2) Linhas[0]->position = Linhas[1]->position;
    Linhas[0]->SetActive(true);
    // `modo` 0 lights rows 0 and 1, and 1 lights rows 0 and 2. So does 2, but by then row 0 has
    // moved to row 1's place.
    Linhas[modo == 0 ? 1 : 2]->SetActive(true);
}

void TillesCtlTessaron::OnEnable() { StartRoutine(ligaTilles()); }

Routine TillesCtlTessaron::ligaTilles() {
    for (Node* tile : tiles) {
        tile->SetActive(true);
        co_await Seconds(kBetweenTiles);
    }
    trasRaio_ = true;
    Raio->SetActive(true);
}

void TillesCtlTessaron::OnUpdate() {
    if (trasRaio_ && !ligaNeon_) {
        // While the ray travels nothing below may run; the update that finds it arrived turns the
        // neon on.
        if (!HasArrived(Raio->position, fimRaio)) return StepToward(*Raio, fimRaio, speed);
        ligaNeonTilles();
    }
    // explodir_ is set together with neonPreparado_, so the pointer is filled here, and clearing
    // the flag makes this happen once.
    if (explodir_ && neonPreparado_->neonQuente()) {
        explodir_ = false;
        if (!isSegundario) {
            explode->Get<ExplodeRosa>()->modo = modo;
            explode->SetActive(true);
        }
        Raio->SetActive(false);
    }
}

void TillesCtlTessaron::ligaNeonTilles() {
    SetAllActive(Neontiles, true);
    // The neon copies start together, so the first one's fade stands for them all. The list must
    // not be empty.
    neonPreparado_ = Neontiles.front()->Get<FadeOutTilles>();
    ligaNeon_ = true;
    explodir_ = true;
}

void FadeOutTilles::OnEnable() {
    quente_ = false;
    tille->color.a = 0;
    StartRoutine(Fade());
}

// The alpha reaches 1 at step 100; the last ten steps hold the full glow before the row goes on.
Routine FadeOutTilles::Fade() {
    for (int step = 1; step <= kSteps; ++step) {
        tille->color.a = std::min(static_cast<float>(step) * kNeonStep, 1.0f);
        co_await Seconds(kTick);
    }
    quente_ = true;
}

void ExplodeRosa::OnEnable() { StartRoutine(Explode()); }

Routine ExplodeRosa::Explode() {
    if (som) som->Play();
    for (int step = 0; step < kSteps; ++step) {
        // Step 0 gives 0.5 and step 45 gives 0.5 + 4.5 = 5.
        node().scale = Uniform(kBurstFrom + static_cast<float>(step) * kBurstStep);
        co_await Seconds(kTick);
    }
    tampaRaios->SetActive(true);
    (modo == 0 ? banner : banner2)->SetActive(true);
    SetAllActive(limpar, false);
    // Comes last, since the routine belongs to the node that it destroys.
    node().Destroy();
}

void BannerBingo2::OnUpdate() {
    if (sair_) {
        const Vec2 at = node().position;
        // The target is set anew one unit to the left on each update, so the banner never arrives
        // and keeps going until it is off the screen.
        StepToward(node(), {at.x - kUnit, 0}, speed);
        if (!node().IsOnScreen()) node().Destroy();
        return;
    }
    if (!HasArrived(node().position, viewpt)) return StepToward(node(), viewpt, speed);
    // The banner rests here for many updates, but the exchange starts the pulse only once.
    if (!std::exchange(noCentro_, true)) StartRoutine(scala());
}

// Up to its full size and back, a tenth at a time.
Routine BannerBingo2::scala() {
    if (sndPlay) sndPlay->Play();
    if (outroObject) outroObject->SetActive(true);
    float size = kPulseFrom;
    // Shows 0.6 to 0.9 here and 1 down to 0.7 below, eight sizes in all. The half step in each
    // bound keeps rounding from adding or dropping one.
    for (; size < kPulseTo - kPulseStep / 2; size += kPulseStep) {
        node().scale = Uniform(size);
        co_await Seconds(kBetweenSizes);
    }
    for (size = kPulseTo; size > kPulseFrom + kPulseStep / 2; size -= kPulseStep) {
        node().scale = Uniform(size);
        co_await Seconds(kBetweenSizes);
    }
    sair_ = true;
}

void ScalaBannerDupla::OnEnable() { StartRoutine(Scaling()); }

Routine ScalaBannerDupla::Scaling() {
    while (true) {
        // Doesn't wait for the sweep to end before the next one starts.
        StartRoutine(meScala());
        co_await Seconds(kBetweenSweeps);
    }
}

// The sweeps overlap, so that the banner throbs rather than glides.
Routine ScalaBannerDupla::meScala() {
    // Reads the direction and turns it over for the next sweep, so they alternate, the first one
    // growing.
    if (std::exchange(sobe_, false)) {
        for (float size = minScala; size < maxScala; size += kSweepStep) {
            node().scale = Uniform(size);
            co_await Seconds(kBetweenSweeps);
        }
    } else {
        sobe_ = true;
        for (float size = maxScala; size > minScala; size -= kSweepStep) {
            node().scale = Uniform(size);
            co_await Seconds(kBetweenSweeps);
        }
    }
}

void RaiosMini::OnEnable() {
    InvokeRepeating("raios", 0, kFlickerPeriod, [this] { raios(); });
}

void RaiosMini::raios() {
    // Dropping the old signs lets the flags alone decide the mirroring; otherwise each flip would
    // build on the last.
    const Vec2 size{std::abs(node().scale.x), std::abs(node().scale.y)};
    node().scale = {flipx ? -size.x : size.x, flipy ? -size.y : size.y};
    flipx = !flipx;
    // A vertical flip set beforehand thus lasts for one call only.
    flipy = false;
}

void Faiscar::OnStart() {
    InvokeRepeating("Pausa", kSpinTurn, kSpinTurn, [this] { pausa_ = !pausa_; });
}

// pausa_ reverses the spin rather than stopping it: at speed 2 it turns 3 degrees an update, one
// way for 0.2 seconds and then back.
void Faiscar::OnUpdate() { node().rotation += (pausa_ ? -1 : 1) * kDegreesPerSpin * spinSpeed; }

// A negative speed spins it the other way.
void FireBall::OnUpdate() { node().rotation += kDegreesPerSpin * spinSpeed; }

}  // namespace vorandel
