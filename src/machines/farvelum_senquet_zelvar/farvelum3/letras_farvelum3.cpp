/*
 * Redraws the strip from the stored letter and animates a big letter. setFeita starts a routine
 * that shows the letter, waits for LetraGrande to hide it, then calls upLetra.
 */
#include "machines/farvelum_senquet_zelvar/farvelum3/letras_farvelum3.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "foundation/prefs.h"

namespace vorandel {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kSmallest = 0.2f;
constexpr float kBiggest = 1.15f;

}  // namespace

void LetrasFarvelum3::OnStart() { upLetra(); }

void LetrasFarvelum3::setFeita(int letra) {
    // Numbers that are not letters are ignored.
    if (!rect5x5::IsLetter(letra)) return;
    StartRoutine(setLetra(letra));
}

Routine LetrasFarvelum3::setLetra(int letra) {
    Node& big = *letrasBig[static_cast<std::size_t>(letra)];
    big.SetActive(true);
    big.BringToFront();
    while (big.activeSelf()) co_await NextFrame();
    upLetra();
}

bool LetrasFarvelum3::IsAnimating() const {
    return std::ranges::any_of(letrasBig, [](const Node* big) { return big && big->activeSelf(); });
}

void LetrasFarvelum3::upLetra() {
    letraAtual_ = Prefs::GetLetra();
    for (int slot = 0; slot < kLetters; ++slot) {
        Image& image = *render[static_cast<std::size_t>(slot)];
        // Letters after the current one stay hidden; with letter 2 stored, slots 0 and 1 look
        // done.
        image.node().SetActive(slot <= letraAtual_);
        if (slot < letraAtual_) image.sprite = feitas.at(static_cast<std::size_t>(slot));
        if (slot == letraAtual_) image.sprite = selecionadas.at(static_cast<std::size_t>(slot));
    }
    for (Image* background : bgMiniPremio) {
        background->sprite = letrasMiniPremio.at(static_cast<std::size_t>(letraAtual_));
    }
}

void LetraGrande::OnEnable() {
    t_ = 0;
    node().scale = Uniform(kSmallest);
    if (auto* image = node().Get<Image>()) image->color = kWhite;
}

void LetraGrande::OnUpdate() {
    t_ += Time::DeltaTime();
    const float grow = std::min(t_ / kGrowSeconds, 1.0f);
    // Growth slows towards the end: at 0.25 s, grow is 0.5 and the scale 0.2 + 0.95 * 0.75 =
    // 0.9125.
    node().scale = Uniform(kSmallest + (kBiggest - kSmallest) * grow * (2 - grow));
    // Fading starts at 2.4 - 0.6 = 1.8 s, so alpha is 0.5 at 2.1 s.
    const float fading = std::clamp((t_ - (kSeconds - kFadeSeconds)) / kFadeSeconds, 0.0f, 1.0f);
    if (auto* image = node().Get<Image>()) image->color = kWhite.WithAlpha(1 - fading);
    // Hiding the node is what releases setLetra.
    if (t_ >= kSeconds) node().SetActive(false);
}

}  // namespace vorandel
