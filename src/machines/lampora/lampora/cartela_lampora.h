// Lampora's card. It shows what its rules report: marks, near misses on its cells and in the pay table, the heart, the
// sounds of the small prizes and the celebrations of the big ones.
#pragma once

#include <vector>

#include "machines/common/pattern_card.h"

namespace vorandel {

class Image;
class MiniPattern;
class PedraColor;
class Text;

class CartelaLampora final : public PatternCard {
public:
    CartelaLampora() : PatternCard(kLamporaCard) {}

    std::vector<PedraColor*> pedras;
    std::vector<MiniPattern*> miniPremio;  // by level, over the cabinet's pay table
    Node* coracao = nullptr;               // the heart
    Text* capcn = nullptr;                 // the bet
    Text* txtPremio = nullptr;
    Image* frame = nullptr;  // its colour tells the bet

    void setNum(int index, int number) override;
    void setAposta(int bet) override;
    void Reset() override;

private:
    void OnUpdate() override;
    void marca(int cell) override;
    void OnMade(const PatternRule& rule, CellSet cells) override;
    void OnNearMiss(const PatternRule& rule, int cell, int value) override;
    void OnChecked() override;
    void ShowPremio(int prize) override;

    void showLinhasBingo();
    void ligaBloco(const PatternRule& rule, CellSet cells);
    Routine animaBloco(CellSet cells);
    void ScaleNumbers(CellSet cells, float scale);
    MiniPattern& MiniOf(PatternId id) const;
};

}  // namespace vorandel
