/*
 * Runs the extra-ball drawer as a door with a little state around it. Open() resets the drawer
 * through Close() and starts Opening(), which awaits Door() directly; later openings and closings
 * start Door() through door_, the handle that Alterando() watches. aberta_ changes only when a
 * slide has ended, and a request made while door_ runs is dropped, not queued. Callers therefore
 * wait for preparado() first, and then for Alterando() to turn false, before they hand over a
 * ball.
 */
#include "machines/tessaron_corimba_ondessa/tessaron/sorteador_extra.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "machines/common/path_ball.h"
#include "machines/common/slide.h"

namespace vorandel {
namespace {

constexpr double kBetweenCaps = 0.1;
constexpr double kBeforeTheDoor = 0.1;
constexpr double kBallDrops = 0.5;
// The last slot, whatever their number.
constexpr int kLastShownSlot = 7;

}  // namespace

void SorteadorExtra::Open() {
    // Close() also switches the node off, so it has to come before SetActive(true).
    Close();
    node().SetActive(true);
    StartRoutine(Opening());
}

void SorteadorExtra::Close() {
    StopAllRoutines();
    preparado_ = ultima_ = false;
    aberta_ = false;
    // A slide that was stopped midway leaves the door between its pivots, so it is put back
    // directly.
    Porta->position = pivotFecha;
    ShowClosed(false);
    neon->SetActive(false);
    Bolao->node().SetActive(false);
    for (Node* cap : tampinhas) {
        cap->position = tampinhasInicio;
        cap->SetActive(false);
    }
    rack.Clear();
    node().SetActive(false);
}

// The door opens, the caps come in one after another, and the door closes over them.
Routine SorteadorExtra::Opening() {
    co_await Door(true, false);
    std::vector<RoutineHandle> caps;
    for (std::size_t slot = 0; slot < tampinhas.size(); ++slot) {
        tampinhas[slot]->SetActive(true);
        if (sndTampinha) sndTampinha->Play();
        caps.push_back(StartRoutine(SlideTo(*tampinhas[slot], rack.slots.at(slot), speed)));
        co_await Seconds(kBetweenCaps);
    }
    // The slides run side by side, and the door may close only when each cap has come to rest.
    for (RoutineHandle& cap : caps) {
        while (cap.IsRunning()) co_await NextFrame();
    }
    co_await Door(false, false);
    preparado_ = true;
}

Routine SorteadorExtra::Door(bool open, bool last) {
    if (open) {
        ShowClosed(false);
        neon->SetActive(false);
    }
    Porta->SetActive(true);
    sndPorta->Play();
    co_await SlideTo(*Porta, open ? pivotAbre : pivotFecha, speedDoor);
    aberta_ = open;
    // An ordinary closing goes on to swap the moving door for Porta2 and its price. The last one
    // ends here, with Porta resting at pivotFecha and the neon still off.
    if (open || last) co_return;
    Bolao->node().SetActive(false);
    ShowClosed(true);
    neon->SetActive(true);
}

void SorteadorExtra::ShowClosed(bool shown) {
    Porta->SetActive(!shown);
    Porta2->SetActive(shown);
    txtExtraPrice->node().SetActive(shown);
    capExtra->SetActive(shown);
}

void SorteadorExtra::setExtraPrice(int price) {
    txtExtraPrice->text = price == 0 ? Localized("GRATIS") : FormatterUtils::ToStringNumber(price);
}

void SorteadorExtra::AbrePorta() {
    if (Alterando() || aberta_) return;
    Bolao->node().SetActive(true);
    door_ = StartRoutine(Door(true, false));
}

void SorteadorExtra::fechaPorta() {
    if (!Alterando() && aberta_) door_ = StartRoutine(Door(false, false));
}

void SorteadorExtra::fechaPorta2() {
    if (Alterando() || !aberta_) return;
    ShowClosed(false);
    door_ = StartRoutine(Door(false, true));
}

Routine SorteadorExtra::drawExtra(int number) {
    if (rack.Full()) co_return;
    sndCompra->Play();
    co_await Seconds(kBeforeTheDoor);
    Bolao->setNum(number);
    AbrePorta();
    co_await Seconds(kBallDrops);
    rack.Put(number);
    while (Alterando()) co_await NextFrame();
    // Both closings do nothing while door_ runs or before aberta_ is set, hence the wait above.
    if (rack.Full()) {
        fechaPorta2();
        ultima_ = true;
        sndFechaCompra->Play();
        Bolao->node().SetActive(false);
    } else {
        fechaPorta();
    }
}

// Calls may follow each other at once: the first starts the door, and the next find it moving, so
// AbrePorta() returns early while the slots go on filling.
void SorteadorExtra::mostraNaoCompradas(int number) {
    if (rack.Filled() > kLastShownSlot || rack.Full()) return;
    AbrePorta();
    rack.PutUnbought(number);
    if (rack.Filled() > kLastShownSlot) {
        ultima_ = true;
        Bolao->node().SetActive(false);
    }
}

}  // namespace vorandel
