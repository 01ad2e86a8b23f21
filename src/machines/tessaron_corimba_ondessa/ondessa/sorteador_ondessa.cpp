/*
 * Drives the peek at an extra ball and the slide between the trough and the rack. iniciaFilar
 * covers the big ball and starts a routine that has the slot's lid shut; only when that has
 * finished does filar accept presses, and each press moves the display's lids and the slot's lid
 * on together until the ball shows. The sliding panel works apart from this: a request only sets
 * flags, and the frame update moves the panel and settles the flags on arrival.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/sorteador_ondessa.h"

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "machines/common/path_ball.h"
#include "machines/common/slide.h"

namespace vorandel {
namespace {

constexpr double kLidCheck = 0.1;

float DistanceSquared(Vec2 a, Vec2 b) { return (b - a).SquaredLength(); }

}  // namespace

// The slot's lid

void TampinhaOndira::showFilar(int extraIndex, int step) {
    // Step 0 places and shuts the lid; the later steps open it and are dropped until it has shut.
    if (step == 0) {
        tampinhaPronta = false;
        // The rack has two rows, so the lid takes the slot's height too.
        for (Node* frame : tampinhas) frame->position = extraPos.at(static_cast<std::size_t>(extraIndex));
        // Two closings at once would fight over which frame is visible.
        StopRoutine("fecha");
        StartRoutine(fechaTampinha(), "fecha");
        return;
    }
    // Only the frame before is hidden, so the steps must come in order, 1, 2, 3, 4. A step past
    // the last frame leaves the lid as it is.
    if (!tampinhaPronta || step >= std::ssize(tampinhas)) return;
    tampinhas[step - 1]->SetActive(false);
    tampinhas[step]->SetActive(true);
}

// With five frames it shows 4, 3, 2 and 1 for a frame each and stays on 0. The list needs at least
// two, since frames 1 and 0 are indexed directly.
Routine TampinhaOndira::fechaTampinha() {
    const int last = static_cast<int>(tampinhas.size()) - 1;
    for (int frame = last; frame >= 1; --frame) {
        if (frame < last) tampinhas[frame + 1]->SetActive(false);
        tampinhas[frame]->SetActive(true);
        co_await NextFrame();
    }
    tampinhas[1]->SetActive(false);
    tampinhas[0]->SetActive(true);
    tampinhaPronta = true;
}

void TampinhaOndira::reset() {
    // Left running, the closing would show its frames again and mark the lid as ready.
    StopRoutine("fecha");
    tampinhaPronta = false;
    for (Node* frame : tampinhas) frame->SetActive(false);
}

int TampinhaOndira::FrameShown() const {
    for (int frame = 0; frame < std::ssize(tampinhas); ++frame) {
        if (tampinhas[frame]->activeSelf()) return frame;
    }
    return -1;
}

// The display

void SorteadorOndira::reset() {
    // Stopped before the flags are cleared, or it could later set prontoFilar_ for a peek that has
    // been called off.
    StopRoutine("tampinha");
    step_ = 0;
    filou_ = prontoFilar_ = false;
    for (Node* lid : tampasFilar) lid->SetActive(false);
    BaseFilar->SetActive(false);
    abreOstra(false);
    if (tampinha) tampinha->reset();
}

void SorteadorOndira::showBolao(int num) {
    abreOstra(true);
    Bolao->setNum(num);
    Bolao->node().SetActive(true);
    tampaExtra->SetActive(false);
}

void SorteadorOndira::abreOstra(bool abre) {
    Ostra->node().SetActive(true);
    Ostra->sprite = abre ? OstraAberta : OstraFechada;
    // Opening leaves the ball and the cover to the caller; closing puts both away.
    if (abre) return;
    Bolao->node().SetActive(false);
    tampaExtra->SetActive(false);
}

bool SorteadorOndira::OstraAbertaShown() const { return Ostra->node().activeSelf() && Ostra->sprite == OstraAberta; }

void SorteadorOndira::showTampaExtra(bool shown) { tampaExtra->SetActive(shown); }

void SorteadorOndira::showUltimaExtra(int num) {
    showBolao(num);
    Bolao->Dim();
}

void SorteadorOndira::iniciaFilar(int num, int extraIndex) {
    filou_ = false;
    prontoFilar_ = false;
    step_ = 0;
    Bolao->setNum(num);
    Bolao->node().SetActive(false);
    tampaExtra->SetActive(false);
    BaseFilar->SetActive(false);
    for (Node* lid : tampasFilar) lid->SetActive(false);
    abreOstra(false);
    playSnd(sndFilar[0]);
    // Set before the routine starts, as both the routine and the later presses read it.
    eIndex_ = extraIndex;
    StopRoutine("tampinha");
    StartRoutine(preparaTampinha(), "tampinha");
}

Routine SorteadorOndira::preparaTampinha() {
    tampinha->showFilar(eIndex_, 0);
    while (!tampinha->Pronta()) co_await Seconds(kLidCheck);
    // One more wait keeps the shut lid in sight for at least a tenth of a second before a press
    // can open it.
    co_await Seconds(kLidCheck);
    prontoFilar_ = true;
}

// Shows one lid and hides the others; -1 matches none, so it hides them all.
void SorteadorOndira::ShowLid(int lid) {
    for (int each = 0; each < kLids; ++each) tampasFilar[each]->SetActive(each == lid);
}

// Four presses make a whole peek, and step_ goes 0, 1, 2, 4 and back to 0; 3 is never stored,
// because the third press does two steps.
void SorteadorOndira::filar() {
    if (!prontoFilar_) return;
    switch (step_) {
        case 0:
            playSnd(sndFilar[1]);
            // The base stands in for the oyster until the last press, which brings the oyster back
            // open.
            Ostra->node().SetActive(false);
            BaseFilar->SetActive(true);
            Bolao->node().SetActive(true);
            ShowLid(0);
            tampinha->showFilar(eIndex_, 1);
            step_ = 1;
            break;
        case 1:
            playSnd(sndFilar[1]);
            ShowLid(1);
            tampinha->showFilar(eIndex_, 2);
            step_ = 2;
            break;
        case 2:
            // Two steps in one press: lid 3, then at once lid 4.
            playSnd(sndFilar[2]);
            ShowLid(2);
            tampinha->showFilar(eIndex_, 3);
            playSnd(sndFilar[3]);
            ShowLid(3);
            tampinha->showFilar(eIndex_, 4);
            step_ = 4;
            break;
        default:
            playSnd(sndFilar[4]);
            ShowLid(-1);
            BaseFilar->SetActive(false);
            abreOstra(true);
            Bolao->node().SetActive(true);
            // The ball is out, so the slot's lid goes as well.
            tampinha->reset();
            step_ = 0;
            filou_ = true;
            // Further presses do nothing until iniciaFilar has prepared another peek; filou_ stays
            // true until then or until a reset.
            prontoFilar_ = false;
            break;
    }
}

void SorteadorOndira::playSnd(const AudioClip& clip) {
    if (sndCtl) sndCtl->PlayOneShot(clip);
}

// The sliding panel

void PosCartelasOndira::OnStart() { pnBolas->position = normalPos; }

// A request for the place that the panel already holds does nothing.
void PosCartelasOndira::setExtraPos() {
    if (alterando_ || isExtraPos_) return;
    alterando_ = true;
    if (sndPosExtra) sndPosExtra->Play();
    setNormal_ = false;
    setExtra_ = true;
}

void PosCartelasOndira::setNormalPos() {
    // At the start neither place counts as held, even though OnStart puts the panel at normalPos,
    // so a first request for it is accepted.
    if (alterando_ || isNormalPos_) return;
    alterando_ = true;
    setNormal_ = true;
    setExtra_ = false;
    Show(btNormal, false);
}

// The player's way back: unlike setNormalPos it plays the button's sound and offers the other
// button.
void PosCartelasOndira::btNormalPos() {
    if (alterando_ || isNormalPos_) return;
    alterando_ = true;
    if (sndBtExtra) sndBtExtra->Play();
    setNormal_ = true;
    setExtra_ = false;
    Show(btNormal, false);
    Show(btExtra, true);
}

void PosCartelasOndira::btExtraPos() {
    if (alterando_ || isExtraPos_) return;
    alterando_ = true;
    if (sndBtExtra) sndBtExtra->Play();
    if (sndPosExtra) sndPosExtra->Play();
    setNormal_ = false;
    setExtra_ = true;
    Show(btNormal, true);
    Show(btExtra, false);
}

void PosCartelasOndira::escondeBotoes() {
    Show(btNormal, false);
    Show(btExtra, false);
}

void PosCartelasOndira::Show(Node* button, bool shown) {
    if (button) button->SetActive(shown);
}

// Arrival is tested before the step, so the flags settle on an update after the last move. Until
// then the place that was left still counts as held, and alterando_ keeps new requests out.
void PosCartelasOndira::OnUpdate() {
    Node& panel = *pnBolas;
    if (setNormal_ && !isNormalPos_) {
        if (HasArrived(panel.position, normalPos)) {
            setNormal_ = false;
            isNormalPos_ = true;
            isExtraPos_ = false;
            panel.scale = Uniform(1);
            alterando_ = false;
            return;
        }
        StepToward(panel, normalPos, speed);
        // The rack goes just before the panel covers its place. Comparing squares, 900 for a
        // distance of 30, spares a square root.
        if (DistanceSquared(panel.position, normalPos) < minDistance * minDistance) pnMarcasExtras->scale = {};
        // The trip out shrank the panel to nothing, so it has to be full size again from the first
        // step back.
        panel.scale = Uniform(1);
    } else if (setExtra_ && !isExtraPos_) {
        if (HasArrived(panel.position, extraPos)) {
            isNormalPos_ = false;
            isExtraPos_ = true;
            setExtra_ = false;
            // The rack shows only once the panel has arrived.
            pnMarcasExtras->scale = Uniform(1);
            Show(btNormal, true);
            alterando_ = false;
            return;
        }
        StepToward(panel, extraPos, speed);
        // Scaled to nothing near the end, the panel still moves on to extraPos, which it must
        // reach to end the slide.
        if (DistanceSquared(panel.position, extraPos) < minDistance * minDistance) panel.scale = {};
    }
}

}  // namespace vorandel
