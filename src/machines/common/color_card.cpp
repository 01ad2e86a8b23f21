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
}

void ColorCard::marca(int cell) { pedras[cell]->marca(); }

void ColorCard::setNormal(int cell) { pedras[cell]->normaliza(); }

void ColorCard::OnNearMiss(const PatternRule& rule, int cell, int value) {
    MiniOf(rule.id).pisca(cell);
    pedras[cell]->setMelado(FormatterUtils::ToStringNumber(value));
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

MiniPattern& ColorCard::MiniOf(PatternId id) const { return *miniPremio[Table()[id].level]; }

void ColorCard::ResetMiniPatterns() {
    for (MiniPattern* mini : miniPremio) mini->reset();
}

}  // namespace vorandel
