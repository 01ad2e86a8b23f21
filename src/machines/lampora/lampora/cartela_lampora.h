// Lampora's card. It shows what its rules report: marks, near misses on its cells and in the pay table, the heart, the
// sounds of the small prizes and the celebrations of the big ones.
#pragma once

#include "machines/common/color_card.h"

namespace vorandel {

class CartelaLampora final : public ColorCard {
public:
    CartelaLampora() : ColorCard(kLamporaCard) {}

    void setAposta(int bet) override;
    void Reset() override;

private:
    void OnUpdate() override;
    void OnMade(const PatternRule& rule, CellSet cells) override;
    void OnChecked() override;
    void ShowPremio(int prize) override;

    // A full card puts out the whole pay table.
    void showLinhasBingo() { ResetMiniPatterns(); }
    void ligaBloco(const PatternRule& rule, CellSet cells);
    Routine animaBloco(CellSet cells);
    void ScaleNumbers(CellSet cells, float scale);
};

}  // namespace vorandel
