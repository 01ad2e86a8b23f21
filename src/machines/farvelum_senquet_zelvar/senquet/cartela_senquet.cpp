/*
 * Turns each rules report into what a triangular card shows, plays and pauses for. check marks the
 * hit cell and hands the events to Show, which sends near misses to pisca and made patterns to
 * OnMade; ShowRefresh takes the same path without the mark, the prize text or the blink sync. vm_
 * remembers which cells are already flagged, and celebrating_ tells a larger prize's pause from a
 * side's.
 */
#include "machines/farvelum_senquet_zelvar/senquet/cartela_senquet.h"

#include <stdexcept>

#include "bingo/bingo.h"
#include "bingo/pedra_color.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"

namespace vorandel {
namespace {

constexpr int kMatchesAfterBall = 30;

}  // namespace

void CartelaSenquet::BindRules(CardRules& rules) {
    // Rules() casts without checking, so rules of another type have to be refused before the base
    // class binds them.
    if (!dynamic_cast<TriangleRules*>(&rules))
        throw std::logic_error("a triangular card was given rules of another card");
    Cartela::BindRules(rules);
}

void CartelaSenquet::setNum(int index, int number) {
    Cartela::setNum(index, number);
    pedras.at(index)->setNum(number);
}

void CartelaSenquet::setAposta(int bet) { capcn->text = FormatterUtils::ToStringNumber(bet); }

float CartelaSenquet::PauseOf(Sound prize) const {
    return prize == Lado ? kSidePause : sounds.at(prize)->clip.length();
}

void CartelaSenquet::check(const CardReport& report) {
    match_e_ = false;
    if (!report.counted) return;
    if (report.hit) {
        pedras[Rules().LastMarked()]->marca();
        // A BallsChecked of 30 leaves this false and 31 makes it true; a ball that misses or isn't
        // counted keeps the false set above.
        match_e_ = Rules().BallsChecked() > kMatchesAfterBall;
    }
    Show(report);
    if (report.hit) {
        txtPremio->text = FormatterUtils::ToStringNumber(getPremio());
        if (Rules().WonJackpot()) DebugPrint("o acumulado é " + std::to_string(getPremio()));
        Bingo::instance().UpdateGanhoUI();
    }
    // All the near misses blink in step.
    for (PedraColor* pedra : pedras) pedra->sync();
}

void CartelaSenquet::ShowRefresh(const CardReport& report) { Show(report); }

void CartelaSenquet::Show(const CardReport& report) {
    for (const CardEvent& event : report.events) {
        if (event.kind == CardEvent::Kind::NearMiss) {
            pisca(event.cell, event.value);
        } else {
            OnMade(static_cast<TrianglePattern>(event.pattern), event.cells);
        }
    }
    CopyFromRules();
}

void CartelaSenquet::pisca(int cell, int value) {
    // vm_ is tested before the cell joins it, so the sound plays when a cell is first flagged,
    // while later reports still update its value.
    if (!vm_.Contains(cell) && sndCandidato) sndCandidato->Play();
    vm_.Add(cell);
    pedras[cell]->setMelado(FormatterUtils::ToStringNumber(value));
}

void CartelaSenquet::OnMade(TrianglePattern pattern, CellSet cells) {
    switch (pattern) {
        case TrianglePattern::LadoA:
        case TrianglePattern::LadoB:
        case TrianglePattern::LadoC:
            sounds[Lado]->Play();
            ligaBloco(cells);
            // The test has to come before AddPause: a flag left from a finished celebration is
            // dropped, but one whose pause still runs is kept.
            if (!inPause()) celebrating_ = false;  // a side's short pause is no celebration
            AddPause(kSidePause);
            ShowPrizeBanner(Lado);
            return;
        case TrianglePattern::DoisLados:
            ligaBloco(cells);
            Celebrate(DoisLados);
            return;
        case TrianglePattern::TresLados:
            ligaBloco(cells);
            Celebrate(TresLados);
            return;
        case TrianglePattern::Bingo:
            // The full card's show comes at once, whatever the card was still showing.
            UnPause();
            // This has to precede Celebrate, which starts the prize's own sound; stopping
            // afterwards would silence that too.
            StopSounds();
            for (const int cell : cells) pedras[cell]->marca();
            ligaBloco(cells);
            Celebrate(Rules().CelebratesJackpot() ? Acumulado : Bingo);
            return;
    }
}

void CartelaSenquet::Celebrate(Sound prize) {
    sounds[prize]->Play();
    AddPause(PauseOf(prize));
    celebrating_ = true;
    ShowPrizeBanner(prize);
}

// The banner shows what the card has won with this prize.
void CartelaSenquet::ShowPrizeBanner(Sound prize) {
    if (!banners.Has(prize)) return;
    // The amount comes straight from the rules, since this runs before Show reaches CopyFromRules.
    banners.Show(*this, {.prize = prize, .amount = Rules().Prize()}).Destroy(PauseOf(prize));
}

void CartelaSenquet::ligaBloco(CellSet cells) {
    for (const int cell : cells) pedras[cell]->setFeito();
    vm_ = vm_ - cells;
}

bool CartelaSenquet::IsPlayingPremioAnimation() const {
    // celebrating_ isn't cleared when the pause runs out, so inPause has to hold as well.
    return Cartela::IsPlayingPremioAnimation() || (celebrating_ && inPause());
}

void CartelaSenquet::StopPremioAnimation() {
    celebrating_ = false;
    StopSounds();
    Cartela::StopPremioAnimation();
}

void CartelaSenquet::StopSounds() {
    // Each entry of sounds must be set by now; sndCandidato may be null and isn't stopped here.
    for (AudioSource* sound : sounds) sound->Stop();
}

void CartelaSenquet::Reset() {
    Cartela::Reset();
    for (PedraColor* pedra : pedras) pedra->normaliza();
    vm_ = {};
    match_e_ = false;
    celebrating_ = false;
    txtPremio->text = "0";
}

}  // namespace vorandel
