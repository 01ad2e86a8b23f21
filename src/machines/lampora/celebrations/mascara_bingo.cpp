/*
 * Runs the full-card show as a chain in which a node, once enabled, plays its part and then
 * enables the next. The root enables the first tile; its sweep leads to a banner and the pinball
 * table, the ball's end to a second banner, and the repeated sweep to the blinking sign. Meanwhile
 * the root polls the prize sound and destroys the whole show when that falls silent, wherever the
 * chain stands.
 */
#include "machines/lampora/celebrations/mascara_bingo.h"

#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/collider.h"
#include "engine/motion/particle_system.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/lampora/celebrations/celebrations.h"

namespace vorandel {
namespace {

constexpr double kFirstEndCheck = 1;
constexpr double kEndCheckPeriod = 0.5;
constexpr double kBetweenTiles = 0.3;
constexpr double kRestAfterSweep = 1;
constexpr double kRestAfterBanner = 1;
constexpr float kBannerSeconds = 0.5f;
constexpr double kRestAfterRun = 1;
constexpr double kBlinkPeriod = 1;
constexpr double kBlinkPhase = 0.3;

void PlayUnlessPlaying(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

// Dereferences without a check, so a part has to stand below a node that carries MascaraBingo.
const MascaraBingo& MascaraOf(const Component& part) { return *part.node().GetInParents<MascaraBingo>(); }

}  // namespace

void MascaraBingo::Shout() const { PlayUnlessPlaying(isAcumulado ? *gritoAcumulado : *gritoBingo); }

void MascaraBingo::ShoutForSign() const { PlayUnlessPlaying(isAcumulado ? *gritoAcumulado3 : *gritoBingo3); }

std::string_view MascaraBingo::PrizeSound() const {
    return CelebrationSound(isAcumulado ? kJackpotLevel : kFullCardLevel);
}

void MascaraBingo::OnEnable() {
    tBingo->SetActive(true);
    // The first look comes after a second, so the prize sound has that long to start; silence at
    // that moment already ends the show.
    InvokeRepeating("CheckEnd", kFirstEndCheck, kEndCheckPeriod, [this] { CheckEnd(); });
}

void MascaraBingo::CheckEnd() {
    if (SoundPrizeManager::IsPlaying(PrizeSound())) return;
    node().Destroy();
    DebugPrint("MarcaraBinngo fim destroy itself");
}

void MascaraBingo::OnDisable() { SoundPrizeManager::StopPrizeSound(PrizeSound()); }

Routine LigaTilesBingo::mostraTiles() {
    const MascaraBingo& mascaraBingo = MascaraOf(*this);
    DebugPrint("mostraTiles");
    const std::size_t middle = tBingo.size() / 2;
    // Pairs close in from both ends. With 15 tiles middle is 7: 0 and 14, 1 and 13, up to 6 and 8,
    // then 7 alone. With an even count the first partner's index would equal the size, past the
    // end.
    for (std::size_t tile = 0; tile < middle; ++tile) {
        tBingo[tile]->Play("Scala");
        tBingo[2 * middle - tile]->Play("Scala");
        co_await Seconds(kBetweenTiles);
    }
    tBingo[middle]->Play("Scala");
    co_await Seconds(kRestAfterSweep);

    Banner->SetActive(true);
    mascaraBingo.Shout();
    co_await Seconds(kRestAfterBanner);

    DebugPrint(mostraPinball_ ? "mostraPinball=True" : "mostraPinball=False");
    // True for the first sweep alone. The flag outlives it because the tile is hidden, not
    // destroyed.
    if (std::exchange(mostraPinball_, false)) {
        pinball->SetActive(true);
        placaAcumulado->SetActive(mascaraBingo.isAcumulado);
        placaBingo->SetActive(!mascaraBingo.isAcumulado);
        bola->SetActive(true);
    } else {
        Banner2->SetActive(true);
    }
    for (Animator* tile : tBingo) tile->Play("TileOff");
    // This tile carries the routine itself, so it goes last; showing it again runs OnEnable and
    // with it the next sweep.
    tBingo[0]->node().SetActive(false);
}

Routine AnimaBanner::Scala() {
    co_await Grow(node(), 1, 1.4f, kBannerSeconds);
    MascaraOf(*this).Shout();
    if (explodir) explode->SetActive(true);
    node().SetActive(false);
}

void BolaBingo::OnCreate() {
    PinballRun::OnCreate();
    node().Get<Collider>()->onExit.Connect(
        [](Collider& other) { DebugPrint("BolaBingo=" + other.node().name + " Saiu"); });
}

void BolaBingo::OnTarget(std::size_t marker) {
    if (marker == 0) DebugPrint("BolBinngo iniciou marca 0");
    PinballRun::OnTarget(marker);
}

void BolaBingo::OnCollisionEnter(Collider& other) {
    DebugPrint("BolaBingo=" + other.node().name + " Entrou");
    PinballRun::OnCollisionEnter(other);
    if (moveNext) DebugPrint("move ball next");
}

Routine BolaBingo::Explode() {
    DebugPrint("BolaBingo=Explode");
    co_await Seconds(kRestAfterRun);
    banner->SetActive(true);
    node().Destroy();
}

void BannerBingoPisca::OnEnable() {
    InvokeRepeating("pisca", 0, kBlinkPeriod, [this] { StartRoutine(AcendeApaga()); });
}

void BannerBingoPisca::OnDisable() {
    CancelInvoke("pisca");
    coin->Stop();
}

Routine BannerBingoPisca::AcendeApaga() {
    // Off at 0, lit at 0.3, off at 0.6 and lit again at 0.9 seconds, just before the next blink
    // begins at 1.
    Image& bulbs = *node().Get<Image>();
    bulbs.SetEnabled(false);
    co_await Seconds(kBlinkPhase);
    coin->Stop();
    bulbs.SetEnabled(true);
    co_await Seconds(kBlinkPhase);
    coin->Play();
    bulbs.SetEnabled(false);
    co_await Seconds(kBlinkPhase);
    bulbs.SetEnabled(true);
    coin->Play();
    MascaraOf(*this).ShoutForSign();
}

}  // namespace vorandel
