/*
 * Blinks marked cells of a mini table, pulses its border and deals out colour codes in turn. One
 * phase, c1_, drives all the marked cells, so they light together.
 */
#include "machines/farvelum_senquet_zelvar/farvelum3/mini_premio_frv3.h"

#include <algorithm>
#include <string>

#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace vorandel {
namespace {

constexpr Color kTransp{1, 1, 1, 0};
constexpr float kFadeStep = 0.1f;
constexpr float kFadeTop = 1.1f;
constexpr int kFirstColour = 2;
constexpr int kLastColour = 9;

}  // namespace

void MiniPremioFrv3::OnStart() {
    fullReset();
    Blink();
}

void MiniPremioFrv3::Blink() {
    CancelInvoke("pisca");
    InvokeRepeating("pisca", 0, kBlinkSeconds, [this] { pisca(); });
}

void MiniPremioFrv3::fullReset() {
    piscando_.fill(false);
    melCor_.fill(kWhite);
    for (Image* cell : pedras) cell->color = kTransp;
}

// Restarts the blink from its dark phase but keeps the marks, which fullReset clears.
void MiniPremioFrv3::sync() {
    c1_ = false;
    for (Image* cell : pedras) cell->color = kTransp;
    Blink();
}

// The first near win of the game on a cell fixes its colour here.
void MiniPremioFrv3::setMelada(int cell, int code) {
    const auto index = static_cast<std::size_t>(cell);
    if (piscando_.at(index)) return;
    piscando_[index] = true;
    // Codes start at 2, so code 2 reads cores[0] and code 9 needs cores[7].
    melCor_[index] = cores.at(static_cast<std::size_t>(code - kFirstColour));
}

void MiniPremioFrv3::setFeito(int cell) {
    DebugPrint("chamou chamou: " + std::to_string(cell));
    const auto index = static_cast<std::size_t>(cell);
    piscando_.at(index) = false;
    pedras.at(index)->color = kTransp;
}

void MiniPremioFrv3::pisca() {
    for (std::size_t cell = 0; cell < pedras.size(); ++cell) {
        if (piscando_[cell]) pedras[cell]->color = c1_ ? melCor_[cell] : kTransp;
    }
    c1_ = !c1_;
}

void FadeBorda::OnEnable() { fade_ = kWhite; }

void FadeBorda::sync() {
    fade_ = kWhite;
    f_ = false;
}

// Steps by frame, not by time. The fade climbs past 1 to about 1.1, which holds the border at full
// briefly, and is clamped when drawn.
void FadeBorda::OnUpdate() {
    if (f_) {
        if (fade_.a > 0) {
            fade_.a -= kFadeStep;
        } else {
            f_ = false;
        }
    } else if (fade_.a < kFadeTop) {
        fade_.a += kFadeStep;
    } else {
        f_ = true;
    }
    if (auto* image = node().Get<Image>()) image->color = {fade_.r, fade_.g, fade_.b, std::clamp(fade_.a, 0.0f, 1.0f)};
}

// Returns the current code before advancing, so 9 is followed by 2.
int VarColorFarvelum3::getCorMelada() {
    retCor_ = curCor_;
    curCor_ = curCor_ == kLastColour ? kFirstColour : curCor_ + 1;
    return retCor_;
}

}  // namespace vorandel
