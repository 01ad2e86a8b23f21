/*
 * Runs the banners as chains of small state machines: components move or fade by themselves and
 * raise a flag, and an owner polls these flags in `OnUpdate` to start the next stage. A latch
 * beside each stage keeps it from starting again on later frames. In the double line
 * `LinhaDuplaCorimba` leads from conveyors and carts to tiles, burst, ingots and sign, then
 * destroys its own node. In the full card `LinhaBingoCorimba` sends the carts, then shows the node
 * of `BingoCorimba`, which plays the ending. Most stages begin by activating a node, whose
 * `OnEnable` or first update sets it going.
 */
#include "machines/tessaron_corimba_ondessa/corimba/celebrations/banners.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/motion/particle_system.h"
#include "machines/common/celebration_kit.h"
#include "machines/common/lines_card.h"
#include "machines/common/slide.h"

namespace vorandel::corimba {
namespace {

constexpr float kBurstFrom = 0.5f;
constexpr float kBurstTo = 5;
constexpr float kTenth = 0.1f;
// The sign's pulses: up from half its size to its own, and back.
constexpr float kPulseFrom = 0.5f;
constexpr float kPulseTo = 1;
constexpr double kPulseStep = 0.05;
constexpr int kPulses = 2;
constexpr double kFinalHold = 0.05;
// A neon's two dim pulses and its bright one.
constexpr float kNeonDimTop = 0.6f;
constexpr float kNeonDimFrom = 0.5f;
constexpr double kNeonRest = 0.2;
constexpr double kNeonStep = 0.1;
constexpr float kDegreesPerSpin = 1.5f;

Routine Burst(Node& node, float seconds) {
    node.SetActive(true);
    co_await Grow(node, kBurstFrom, kBurstTo, seconds);
}

// Alpha from nothing by tenths, one every `step`, to a little past opaque.
Routine FadeIn(std::vector<Image*> images, double step) {
    // Eleven steps, 0 to 1.0, with a wait after each: a `step` of 0.1 takes about 1.1 seconds. The
    // clamp catches the small excess that adding tenths in floating point leaves.
    for (float alpha = 0; alpha < 1 + kTenth; alpha += kTenth) {
        for (Image* image : images) image->color = {1, 1, 1, std::min(alpha, 1.0f)};
        co_await Seconds(step);
    }
}

}  // namespace

// The double line

void EsteiraL1::OnEnable() {
    entrar_ = true;
    entrou_ = false;
}

void EsteiraL1::OnUpdate() {
    if (entrar_) {
        StepToward(node(), marcaEntrada, speed);
        if (HasArrived(node().position, marcaEntrada)) {
            entrar_ = false;
            entrou_ = true;
        }
    }
    // The watch may begin before the cart is switched on; its flag stays false until it has ridden
    // to its end.
    if (entrou_ && !pararMonitor_ && carrinho->chegou()) {
        pararMonitor_ = true;
        carrinhoChegou_ = true;
    }
}

void EsteiraL1::ligaCarrinho() { carrinho->node().SetActive(true); }

void CarrinhoL1::OnEnable() { entrar_ = true; }

void CarrinhoL1::OnUpdate() {
    if (!entrar_) return;
    StepToward(node(), paradaPos, speed);
    if (HasArrived(node().position, paradaPos)) {
        chegou_ = true;
        entrar_ = false;
    }
}

void TilleFinalCorimba::OnEnable() {
    terminou_ = false;
    // Cleared before the routine starts, so that the picture does not flash at full strength.
    tille->color = {1, 1, 1, 0};
    StartRoutine(Fade());
}

Routine TilleFinalCorimba::Fade() {
    std::vector<Image*> picture{tille};
    co_await FadeIn(std::move(picture), passo);
    terminou_ = true;
}

void BannerDuplaCorimba::OnUpdate() {
    // `LinhaDuplaCorimba` sets `trazer` once the ingots have finished fading in.
    if (!trazer) return;
    parte1->SetActive(true);
    parte2->SetActive(true);
    StepToward(*parte1, marcap1, speed);
    StepToward(*parte2, marcap2, speed);
    if (HasArrived(parte1->position, marcap1)) chegoup1_ = true;
    if (!chegoup2_ && HasArrived(parte2->position, marcap2)) {
        chegoup2_ = true;
        if (palavras) palavras->SetActive(true);
        if (sndDupla) sndDupla->Play();
        StartRoutine(ScaleUp());
    }
}

// 0.5, 0.6 … 1.0, then 1.0, 0.9 … 0.6: twice, and then the last pulse.
Routine BannerDuplaCorimba::ScaleUp() {
    while (true) {
        float size = kPulseFrom;
        // Half a tenth of slack keeps rounding from adding or dropping a step. Six steps up and
        // five down at 0.05 seconds make a pulse of 0.55 seconds.
        for (; size < kPulseTo + kTenth / 2; size += kTenth) {
            node().scale = Uniform(size);
            co_await Seconds(kPulseStep);
        }
        for (size = kPulseTo; size > kPulseFrom + kTenth / 2; size -= kTenth) {
            node().scale = Uniform(size);
            co_await Seconds(kPulseStep);
        }
        if (++vx_ >= kPulses) break;
    }
    co_await ScaleUpFinal();
}

// Up large, held a moment, and down to nothing, where it stays.
Routine BannerDuplaCorimba::ScaleUpFinal() {
    // Raised before the growth, so that the ingots go out while the sign is still pulsing.
    apagarTilles_ = true;
    float size = kPulseFrom;
    for (; size < maxFinal - kTenth / 2; size += kTenth) {
        node().scale = Uniform(size);
        co_await Seconds(passoFinal);
    }
    // The loop stops short of the top, and the exact size is set here. With `maxFinal` 1.2 it
    // steps from 0.5 to 1.1 first.
    node().scale = Uniform(maxFinal);
    co_await Seconds(kFinalHold);
    for (size = maxFinal; size > kTenth / 2; size -= kTenth) {
        node().scale = Uniform(size);
        co_await Seconds(kPulseStep);
    }
    node().scale = Uniform(0);
}

void LinhaDuplaCorimba::OnEnable() {
    // The upper of the last two rows plays the first row's part, its conveyor and cart with it.
    if (modo == 2) linha[0]->position = linha[1]->position;
    // Row 0's objects serve in every mode, and only the partner changes: row 1 for mode 0, row 2
    // for modes 1 and 2. `modo` and the arrays must be filled in before this runs.
    const int second = modo == 0 ? 1 : 2;
    Linhas[0]->SetActive(true);
    Linhas[second]->SetActive(true);
    esteira1_ = Linhas[0]->Get<EsteiraL1>();
    esteira2_ = Linhas[second]->Get<EsteiraL1>();
}

void LinhaDuplaCorimba::OnUpdate() {
    if (esteira1_->entrou() && !disparou1_) {
        disparou1_ = true;
        esteira1_->ligaCarrinho();
        sndPipe->Play();
    }
    // The second cart needs its own conveyor in place and the first cart at its end, so the two
    // never ride together.
    if (disparou1_ && !disparou2_ && esteira2_->entrou() && esteira1_->carrinhoChegou()) {
        disparou2_ = true;
        esteira2_->ligaCarrinho();
        sndPipe->Play();
    }
    if (disparou2_ && esteira2_->carrinhoChegou() && !tillesPedidos_) {
        tillesPedidos_ = true;
        StartRoutine(ligaTilles());
    }
    // `all_of` is true for an empty list, so `chamouTillesFinal_` is what keeps the sign back
    // until the ingots have been called.
    if (chamouTillesFinal_ && !bannerCorimba->trazer &&
        std::ranges::all_of(finalTilles, &TilleFinalCorimba::terminou)) {
        bannerCorimba->trazer = true;
    }
    if (!fim_ && bannerCorimba->apagarTilles()) {
        fim_ = true;
        StartRoutine(desligaTillesFinal());
    }
}

Routine LinhaDuplaCorimba::ligaTilles() {
    // The same partner row as in `OnEnable`; both rows light one column at a time.
    const auto& other = tilles[modo == 0 ? 1 : 2];
    for (std::size_t column = 0; column < tilles[0].size(); ++column) {
        tilles[0][column]->SetActive(true);
        other[column]->SetActive(true);
        co_await Seconds(entreColunas);
    }
    ligouTilles_ = true;
    co_await explode();
}

Routine LinhaDuplaCorimba::explode() {
    co_await Burst(*Explode, explosao);
    // The rows go while the burst is at its largest. Their conveyors go with them, which is
    // harmless to `OnUpdate`, as it has already latched their arrival.
    SetAllActive(linha, false);
    bgAnim->SetActive(true);
    Explode->SetActive(false);
    co_await ligaTillesFinal();
}

Routine LinhaDuplaCorimba::ligaTillesFinal() {
    for (TilleFinalCorimba* tile : finalTilles) {
        tile->node().SetActive(true);
        co_await Seconds(entreFinais);
    }
    chamouTillesFinal_ = true;
}

Routine LinhaDuplaCorimba::desligaTillesFinal() {
    for (TilleFinalCorimba* tile : finalTilles) {
        tile->node().SetActive(false);
        co_await Seconds(entreFinais);
    }
    // The sign is still in its last pulse when the ingots start to go, so `repouso` has to outlast
    // what remains of it.
    co_await Seconds(repouso);
    node().Destroy();
}

// The full card and the jackpot

void FadeEsteira::OnEnable() {
    terminou_ = false;
    for (Image* image : fades) image->color = {1, 1, 1, 0};
    StartRoutine(Fade());
}

Routine FadeEsteira::Fade() {
    // The pictures share one loop and so stay in step; the first cart waits about 1.1 seconds for
    // them.
    co_await FadeIn(fades, kTenth);
    terminou_ = true;
}

void Carrinhobingo::OnUpdate() {
    // `neon` is read only when `temNeon` is set and may be null otherwise. A cart without one
    // starts rolling on its first update after being shown.
    if (chegou_ || (temNeon && !neon->terminou())) return;
    StepToward(node(), chegada, speed);
    chegou_ = HasArrived(node().position, chegada);
}

void BingoCorimba::OnUpdate() {
    if (carrosPreparados_ || !car1->chegou() || !car2->chegou()) return;
    carrosPreparados_ = true;
    StartRoutine(explode());
}

Routine BingoCorimba::explode() {
    co_await Burst(*Explode, explosao);
    Explode->SetActive(false);
    coins->Play();
    (modo == 1 ? sndAcumulado2 : sndBingo3)->Play();
    (modo == 1 ? acumulado : bingo)->Play();
    terminou_ = true;
}

// The last scene reads its mode only after its carts are in, and its node is shown by `explode`,
// so passing the mode here is early enough.
void LinhaBingoCorimba::OnEnable() { bingoFinal->modo = modo; }

void LinhaBingoCorimba::OnUpdate() {
    // Only the first entry is watched, so the list must not be empty.
    if (!tocoupipe_ && esteiras.front()->terminou()) {
        tocoupipe_ = true;
        carros[0]->node().SetActive(true);
        sPipe->Play();
    }
    const bool jackpot = modo == 1;
    if (!tocou_[0] && carros[0]->chegou()) Chegou(0, jackpot ? sndAcumulado1 : sndBingo1);
    if (!tocou_[1] && carros[1]->chegou()) Chegou(1, jackpot ? sndAcumulado1 : sndBingo2);
    if (!tocou_[2] && carros[2]->chegou()) Chegou(2, jackpot ? sndAcumulado1 : sndBingo1);
}

void LinhaBingoCorimba::Chegou(int cart, AudioSource* sound) {
    tocou_[cart] = true;
    // Both positions are local, so the coins meet the cart only while the parents of the two share
    // one origin and scale.
    moedas->node().position = carros[cart]->node().position;
    moedas->Play();
    sound->Play();
    (modo == 1 ? acumulado : bingo)->Play();
    if (cart + 1 < std::ssize(carros)) {
        // A cart is sent by the arrival of the one before it; the third has no successor and
        // starts the burst.
        carros[cart + 1]->node().SetActive(true);
        sPipe->Play();
    } else {
        StartRoutine(explode());
    }
}

Routine LinhaBingoCorimba::explode() {
    co_await Burst(*Explode, explosao);
    SetAllActive(Limpar, false);
    Explode->SetActive(false);
    bingoFinal->node().SetActive(true);
}

// Neons and stars

void NeonFinal::OnEnable() {
    terminou_ = false;
    neon->color = {1, 1, 1, 0};
    StartRoutine(brilha());
}

Routine NeonFinal::brilha() {
    for (int pulse = 0; pulse < 2; ++pulse) {
        // Reaches 0.5, not 0.6: the bound lies half a tenth below `kNeonDimTop`. Each dim pulse
        // takes 0.6 seconds up, 0.6 down and two rests of 0.2, so with 1.1 for the bright one the
        // whole lasts about 4.3 seconds.
        for (float alpha = 0; alpha < kNeonDimTop - kTenth / 2; alpha += kTenth) {
            neon->color.a = alpha;
            co_await Seconds(kNeonStep);
        }
        co_await Seconds(kNeonRest);
        for (float alpha = kNeonDimFrom; alpha > -kTenth / 2; alpha -= kTenth) {
            neon->color.a = std::max(alpha, 0.0f);
            co_await Seconds(kNeonStep);
        }
        co_await Seconds(kNeonRest);
    }
    for (float alpha = 0; alpha < 1 + kTenth / 2; alpha += kTenth) {
        neon->color.a = std::min(alpha, 1.0f);
        co_await Seconds(kNeonStep);
    }
    // Out at once from full brightness, and only then is the cart released.
    neon->color.a = 0;
    terminou_ = true;
}

void NeonExtraCorimba::OnEnable() {
    neon->color = {1, 1, 1, brilho_};
    InvokeRepeating("Brilha", timer, timer, [this] { Brilha(); });
}

// Without this the timer would outlive the hiding, and the next `OnEnable` would add another.
void NeonExtraCorimba::OnDisable() { CancelInvoke("Brilha"); }

// A tenth at a time; at either end it turns, and takes no step that time.
void NeonExtraCorimba::Brilha() {
    // Ten steps and one turning tick each way make a cycle of 22 ticks, 2.2 seconds at the default
    // `timer`.
    if (grow_) {
        if (brilho_ < 1 - kTenth / 2) {
            brilho_ += kTenth;
        } else {
            grow_ = false;
        }
    } else if (brilho_ > kTenth / 2) {
        brilho_ -= kTenth;
    } else {
        grow_ = true;
    }
    neon->color.a = std::clamp(brilho_, 0.0f, 1.0f);
}

// The turn is per update, not per second: at `spinSpeed` 1, sixty updates make 90 degrees.
void EstrelaCorimba::OnUpdate() { node().rotation += kDegreesPerSpin * spinSpeed; }

}  // namespace vorandel::corimba
