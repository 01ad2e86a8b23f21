/*
 * Turns the rules' reports into colours, lamps, sounds and pauses. A ball's report enters at
 * check, and Show sends each near miss to pisca and each made pattern to OnMade, which lights the
 * cells and, for a double or a full card, goes through ShowPremio. The card decides no prize
 * itself: it asks its LinesRules for the last marked cell, the made patterns and the jackpot.
 * Cells, lamps, badges and sounds must be set before the first report, as their pointers are used
 * untested.
 */
#include "machines/common/lines_card.h"

#include <algorithm>
#include <stdexcept>

#include "bingo/bingo.h"
#include "bingo/pedra_color.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "machines/common/count_badge.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {
namespace {

constexpr int kLineRow = 0;
constexpr int kDoubleRow = 1;
constexpr int kFullRow = 2;
constexpr float kLinePause = 1;
constexpr int kMatchesAfterBall = 30;
constexpr float kPulseScale = 1.25f;
constexpr double kPulseSeconds = 0.5;

}  // namespace

// Rules() casts without a check, so a wrong type has to be stopped here.
void LinesCard::BindRules(CardRules& rules) {
    if (!dynamic_cast<LinesRules*>(&rules)) throw std::logic_error("a three-line card was given rules of another card");
    Cartela::BindRules(rules);
}

void LinesCard::setNum(int index, int number) {
    Cartela::setNum(index, number);
    pedras.at(index)->setNum(number);
}

// Small bets take a colour each, and the bigger ones the last three.
Color LinesCard::FrameColour(int bet) const {
    // Bets from 11 to 24 take index 7, from 25 to 49 index 8, and from 50 the last. A bet below 1
    // is clamped to the first colour.
    if (bet >= 50) return frameColours.back();
    if (bet > 10) return frameColours[bet >= 25 ? 8 : 7];
    return frameColours[static_cast<std::size_t>(std::clamp(bet, 1, 10) - 1)];
}

void LinesCard::setAposta(int bet) {
    capcn->text = std::to_string(bet);
    if (frame) frame->color = FrameColour(bet);
}

void LinesCard::check(const CardReport& report) {
    // Cleared before the early return, so that the flag of one ball does not last into the next
    // report.
    match_e_ = false;
    if (!report.counted) return;
    if (report.hit) {
        const int boa = Rules().LastMarked();
        pedras[boa]->marca();
        // Ball 30 still gives false, ball 31 true.
        match_e_ = Rules().BallsChecked() > kMatchesAfterBall;
    }
    Show(report);
    if (report.hit) {
        const int boa = Rules().LastMarked();
        const bool dupla = Rules().IsMade(LinesPattern::Dupla);
        if (dupla) miniPremio[kDoubleRow]->desligaBloco(boa);
        if (dupla || Rules().IsMade(LinesPattern::Linha1) || Rules().IsMade(LinesPattern::Linha2) ||
            Rules().IsMade(LinesPattern::Linha3)) {
            miniPremio[kLineRow]->desligaBloco(boa);
        }
        txtPremio->text = FormatterUtils::ToStringNumber(getPremio());
        if (Rules().WonJackpot()) DebugPrint("o acumulado é " + std::to_string(getPremio()));
        Bingo::instance().UpdateGanhoUI();
    }
    // All the near misses blink in step.
    for (PedraColor* pedra : pedras) pedra->sync();
}

void LinesCard::ShowRefresh(const CardReport& report) { Show(report); }

void LinesCard::Show(const CardReport& report) {
    for (const CardEvent& event : report.events) {
        if (event.kind == CardEvent::Kind::NearMiss) {
            pisca(event.cell, event.tier, event.value);
        } else {
            OnMade(static_cast<LinesPattern>(event.pattern), event.cells);
        }
    }
    CopyFromRules();
}

void LinesCard::pisca(int cell, int tier, int value) {
    // The sound plays only when the cell is first flagged; a later value for it just replaces the
    // text.
    if (!vm_.Contains(cell)) sndCandidato->Play();
    vm_.Add(cell);
    miniPremio[tier]->pisca(cell);
    pedras[cell]->setMelado(FormatterUtils::ToStringNumber(value));
}

void LinesCard::OnMade(LinesPattern pattern, CellSet cells) {
    switch (pattern) {
        case LinesPattern::Linha1:
        case LinesPattern::Linha2:
        case LinesPattern::Linha3:
            badges[kLineRow]->ligaLinha();
            sndPremios[kLineRow]->Play();
            ligaBloco(cells, kLineRow);
            // This must come before AddPause: a flag left from an ended celebration would
            // otherwise make the line's pause count as one. While a pause is still running, the
            // flag is kept.
            if (!inPause()) celebrating_ = false;  // a line's short pause is no celebration
            AddPause(kLinePause);
            return;
        case LinesPattern::Dupla:
            sndPremios[kDoubleRow]->Play();
            ShowPremio(kDoubleRow);
            ligaBloco(cells, kDoubleRow);
            badges[kDoubleRow]->ligaLinha();
            badges[kLineRow]->removeVezes();
            return;
        case LinesPattern::Bingo:
            // The full card's show comes at once, whatever the card was still showing.
            UnPause();
            badges[kDoubleRow]->removeVezes();
            ShowPremio(Rules().FullCardBanner());
            ligaBloco(cells, kFullRow);
            return;
    }
}

void LinesCard::ShowPremio(int code) {
    DebugPrint("ShowPremio p=" + std::to_string(code));
    // The jackpot, code 3, plays the full card's sound but pauses for the length of its own clip.
    if (code >= kFullRow) sndPremios[kFullRow]->Play();
    AddPause(sndPremios.at(code)->clip.length());
    celebrating_ = true;
    // A double that comes after the full card keeps its pause and shows nothing.
    if (code == kDoubleRow && Rules().IsMade(LinesPattern::Bingo)) return;
    // The double's banner tells which rows made it; the full card's, by its mode, whether it won the jackpot.
    const int banner = std::min(code, static_cast<int>(kFullRow));
    // Code 2 gives banner 2 in mode 0, and code 3 gives banner 2 in mode 1.
    const int modo = code == kDoubleRow ? Rules().ModoDupla() : code - kFullRow;
    if (banners.Has(banner)) banners.Show(*this, {.prize = banner, .modo = modo, .amount = Rules().acumulado});
}

void LinesCard::ligaBloco(CellSet cells, int code) {
    StartRoutine(animaBloco(cells));
    for (const int cell : cells) {
        if (code == kFullRow) pedras[cell]->marca();
        pedras[cell]->setFeito();
    }
    // Won cells are no longer near misses, so they leave the set that pisca checks.
    vm_ = vm_ - cells;
    if (code == kFullRow) miniPremio[kFullRow]->desligaBloco(Rules().LastMarked());
}

// The set is taken by value because the routine runs on after its caller returns. The scale goes
// 1.25, 1, 1.25, 1 at half-second beats, so it ends at its normal size.
Routine LinesCard::animaBloco(CellSet cells) {
    for (int beat = 0; beat < 4; ++beat) {
        for (const int cell : cells) pedras[cell]->txtNumero->node().scale = Uniform(beat % 2 == 0 ? kPulseScale : 1);
        co_await Seconds(kPulseSeconds);
    }
}

void LinesCard::StopPremioAnimation() {
    celebrating_ = false;
    StopPremioSounds();
    Cartela::StopPremioAnimation();
}

void LinesCard::StopPremioSounds() {
    for (AudioSource* sound : sndPremios) sound->Stop();
}

void LinesCard::Reset() {
    Cartela::Reset();
    for (PedraColor* pedra : pedras) {
        pedra->normaliza();
        // A pulse that was cut short would leave the number large.
        pedra->txtNumero->node().scale = Uniform(1);
    }
    for (MiniPattern* mini : miniPremio) mini->reset();
    for (CountBadge* badge : badges) badge->reset();
    // With the set empty, a cell's first near miss in the next draw sounds again.
    vm_ = {};
    match_e_ = false;
    celebrating_ = false;
    txtPremio->text = "0";
}

}  // namespace vorandel
