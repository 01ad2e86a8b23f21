/*
 * Turns the state of a pattern card into what the player sees: coloured cells, small patterns in
 * the pay table, overlays, texts and the heart. The overrides of setNum, setAposta and Reset let
 * PatternCard do its part first and then update the display. Overlays are kept by pattern and the
 * small patterns by level, so both have to be filled in before the card is used.
 */
#include "machines/common/color_card.h"

#include "bingo/pedra_color.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {

void ColorCard::setNum(int index, int number) {
    PatternCard::setNum(index, number);
    pedras[index]->setNum(number);
}

void ColorCard::setAposta(int bet) {
    PatternCard::setAposta(bet);
    capcn->text = std::to_string(bet);
}

void ColorCard::Reset() {
    PatternCard::Reset();
    for (int cell = 0; cell < std::ssize(pedras); ++cell) setNormal(cell);
    ResetMiniPatterns();
    txtPremio->text = "0";
    coracao->SetActive(false);
    escondeLinhas();
}

bool ColorCard::IsOutlined(PatternId id) const {
    // A pattern without an overlay counts as not outlined.
    const auto line = linhas.find(id);
    return line != linhas.end() && line->second->activeSelf();
}

void ColorCard::escondeLinhas() {
    for (const auto& [id, line] : linhas) line->SetActive(false);
}

void ColorCard::ShowOutline(const PatternRule& rule) {
    for (const PatternRule& other : Table().rules) {
        // The rule names what voids a pattern, not what it voids, so the whole table is searched
        // for patterns that this one puts out.
        if (other.voidedBy.Contains(rule.id) && linhas.contains(other.id)) linhas.at(other.id)->SetActive(false);
    }
    if (rule.id == PatternId::Dupla) {
        for (const PatternId row : {PatternId::Linha1, PatternId::Linha2, PatternId::Linha3}) {
            // A row is complete when taking the marked cells away leaves nothing. With the first
            // and third rows full, those two overlays light and the second stays as it is.
            if ((Table()[row].cells - Rules().Marked()).Empty()) linhas.at(row)->SetActive(true);
        }
        return;
    }
    if (linhas.contains(rule.id)) linhas.at(rule.id)->SetActive(true);
}

void ColorCard::marca(int cell) { pedras[cell]->marca(); }

void ColorCard::setNormal(int cell) { pedras[cell]->normaliza(); }

void ColorCard::OnNearMiss(const PatternRule& rule, int cell, int value) {
    MiniOf(rule.id).pisca(cell);
    pedras[cell]->setMelado(FormatterUtils::ToStringNumber(value));
    // Set from the card's state at each near miss, so the heart can also go out here.
    coracao->SetActive(IsFilar());
}

void ColorCard::OnChecked() {
    txtPremio->text = FormatterUtils::ToStringNumber(getPremio());
    for (PedraColor* pedra : pedras) pedra->sync();
}

void ColorCard::ShowWon(const PatternRule& rule, CellSet cells) {
    for (const int cell : cells) pedras[cell]->setFeito();
    MiniOf(rule.id).marca(cells);
}

// The level is the index, so patterns of the same level share one small pattern.
MiniPattern& ColorCard::MiniOf(PatternId id) const { return *miniPremio[Table()[id].level]; }

void ColorCard::ResetMiniPatterns() {
    for (MiniPattern* mini : miniPremio) mini->reset();
}

}  // namespace vorandel
