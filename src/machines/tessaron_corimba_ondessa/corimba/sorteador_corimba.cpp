/*
 * Moves the big-ball unit between its seat and the offer, and releases the balls sold. Two
 * routines do the timed work, one for the slide and one for the release, and preparado_ is true
 * only when a sale may begin or the rack is being filled at the close. setExtra() and setNormal()
 * stop both routines before they change anything, so an old one can't finish over the new state.
 */
#include "machines/tessaron_corimba_ondessa/corimba/sorteador_corimba.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "machines/common/path_ball.h"
#include "machines/common/slide.h"

namespace vorandel {
namespace {

constexpr float kLidSlowness = 1.5f;

}  // namespace

float SorteadorCorimba::LidSeconds() const {
    // Has to use the same speed as the lid's slide in Release(). With a travel of 136 and speed 3,
    // it gives 136 / kUnit / 2 seconds.
    return Distance(pivotPortaFechada, PivotportaAberta) / kUnit / (speed / kLidSlowness);
}

void SorteadorCorimba::MostraBolao(int number) {
    tampa->SetActive(false);
    Bolao->node().SetActive(true);
    Bolao->setNum(number);
}

void SorteadorCorimba::setPrice(int price) {
    txtPrice->text = price <= 0 ? Localized("GRATIS") : FormatterUtils::ToStringNumber(price);
}

void SorteadorCorimba::setExtra() {
    release_.Stop();
    slide_.Stop();
    preparado_ = false;
    neon->SetActive(true);
    bins->SetActive(true);
    tampa->position = pivotPortaFechada;
    tampa->SetActive(true);
    if (node().position != ExtraPos) sndFecha->Play();
    slide_ = StartRoutine(Slide(ExtraPos, true));
}

void SorteadorCorimba::setNormal() {
    // A release left running would put its ball into the rack after it was cleared and mark the
    // unit ready.
    release_.Stop();
    slide_.Stop();
    preparado_ = false;
    neon->SetActive(false);
    ShowPricePlate(false);
    tampa->position = pivotPortaFechada;
    tampa->SetActive(true);
    Bolao->node().SetActive(false);
    for (Node* light : FundoExtra) light->SetActive(false);
    rack.Clear();
    if (node().position != NormalPos) sndAbre->Play();
    slide_ = StartRoutine(Slide(NormalPos, false));
}

// On the way out the bins show under the unit; on the way back they are put away once it covers them again.
Routine SorteadorCorimba::Slide(Vec2 target, bool ready) {
    co_await SlideTo(node(), target, speed);
    if (!ready) {
        bins->SetActive(false);
        co_return;
    }
    tampa->SetActive(false);
    Bolao->node().SetActive(false);
    ShowPricePlate(true);
    preparado_ = true;
}

void SorteadorCorimba::CompraExtra(int number, int extraIndex) {
    // With three slots filled, only index 3 is taken; a repeated 2 or an early 4 is ignored.
    // Clearing the flag at once also turns away a second purchase until Release() ends.
    if (!preparado_ || extraIndex != rack.Filled() || !HasFreeSlot()) return;
    preparado_ = false;
    release_ = StartRoutine(Release(number, extraIndex));
}

Routine SorteadorCorimba::Release(int number, int slot) {
    ShowPricePlate(false);
    tampa->position = pivotPortaFechada;
    tampa->SetActive(true);
    Bolao->node().SetActive(true);
    Bolao->setNum(number);
    sndCompra->Play();
    FundoExtra.at(static_cast<std::size_t>(slot))->SetActive(true);
    if (sndTampa) sndTampa->Play();
    co_await SlideTo(*tampa, PivotportaAberta, speed / kLidSlowness);
    tampa->SetActive(false);
    // The lid is already hidden, so its jump back to the closed place isn't seen.
    tampa->position = pivotPortaFechada;
    co_await Seconds(kBallDrops);
    rack.Put(number);
    if (sndSlot) sndSlot->Play();
    Bolao->node().SetActive(false);
    if (HasFreeSlot()) {
        ShowPricePlate(true);
    } else {
        tampa->SetActive(true);
        neon->SetActive(false);
    }
    // Set even when the last slot is filled, which is why a seller must check HasFreeSlot() as
    // well.
    preparado_ = true;
}

void SorteadorCorimba::MostraExtraX(int number, int extraIndex) {
    if (Releasing() || extraIndex != rack.Filled() || !HasFreeSlot()) return;
    if (node().position != ExtraPos) {
        // A slide cut short here never reaches its end, so the unit is put in place directly and
        // the flag is set below. A slide back left running would hide the bins again.
        slide_.Stop();
        node().position = ExtraPos;
        bins->SetActive(true);
    }
    ShowPricePlate(false);
    tampa->position = pivotPortaFechada;
    tampa->SetActive(true);
    Bolao->node().SetActive(false);
    rack.PutUnbought(number);
    preparado_ = true;
}

void SorteadorCorimba::ShowPricePlate(bool shown) { textosTampa->SetActive(shown); }

}  // namespace vorandel
