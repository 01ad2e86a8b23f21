/*
 * Slides the door between its two pivots and blinks the price on it. Slide is the only code that
 * marks the door closed, and it does so on arrival; until then alterando() is true and further
 * requests are dropped. Calls to filar go through peek_, whose callback ShowFilarStep ends in an
 * ordinary abrePorta. The repeating syncNeon runs beside all this from OnStart.
 */
#include "machines/lampora/lampora/controle_porta.h"

#include "engine/audio/audio_source.h"
#include "engine/core/build_info.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "machines/common/slide.h"

namespace vorandel {
namespace {

constexpr float kAjar = 0.25f;
// The steps of a peek.
constexpr int kSuspense = 1;
constexpr int kDoorAjar = 2;

}  // namespace

void ControlePorta::OnStart() {
    InvokeRepeating("syncNeon", 0, neonDelay, [this] { syncNeon(); });
}

void ControlePorta::OnUpdate() {
    if (Input::KeyDown("f4") && IsDevelopmentBuild()) aberta_ ? fechaPorta() : abrePorta();
}

void ControlePorta::setEnabled(bool shown) {
    node().SetActive(shown);
    if (shown) return;
    node().position = pivotAbre;
    aberta_ = true;
    // Rewinds the peek, so that the next Filar ball starts from its first step.
    peek_.Restart();
    suspense->SetActive(false);
    ShowPrice(false);
}

void ControlePorta::setExtraPrice(std::string price) { txtExtraPrice->text = std::move(price); }

void ControlePorta::abrePorta() {
    if (alterando() || aberta_) return;
    sndPorta->Play();
    ShowPrice(false);
    slide_ = StartRoutine(Slide(true));
}

void ControlePorta::fechaPorta() {
    if (!alterando() && aberta_) slide_ = StartRoutine(Slide(false));
}

Routine ControlePorta::Slide(bool open) {
    co_await SlideTo(node(), open ? pivotAbre : pivotFecha, speed);
    aberta_ = open;
    ShowPrice(!open);
}

void ControlePorta::filar() {
    DebugPrint("filando: " + std::to_string(peek_.Step()));
    peek_.Advance();
}

void ControlePorta::ShowFilarStep(int step) {
    switch (step) {
        case kSuspense:
            sndPorta->Play();
            ShowPrice(false);
            suspense->SetActive(true);
            return;
        case kDoorAjar:
            sndPorta->Play();
            // aberta_ stays false here, or abrePorta in the last step would be ignored. With a
            // travel of 116 the door rises by 29.
            node().position = Lerp(node().position, pivotAbre, kAjar);
            return;
        default: suspense->SetActive(false); abrePorta();
    }
}

void ControlePorta::ShowPrice(bool shown) {
    neon->SetActive(shown);
    txtExtraPrice->node().SetActive(shown);
}

void ControlePorta::syncNeon() {
    neonL_ = !neonL_;
    txtExtraPrice->SetColor(neonL_ ? Color{1, 0, 0, 1} : kWhite);
    txtExtraPrice->style.outlineColor = neonL_ ? kWhite : kBlack;
    // The price text keeps blinking, while the signs get 1 or 0 only with the door shut and still.
    if (aberta_ || alterando()) return;
    for (Animator* sign : neonSigns) sign->SetInteger("sync", neonL_);
}

}  // namespace vorandel
