// A pattern card whose cells tell their state by colour. It shows its numbers, marks, bet and prize, and its near
// misses both on the cells and in the cabinet's pay table. What a prize looks and sounds like is left to the machine's
// card.
#pragma once

#include <map>
#include <vector>

#include "machines/common/pattern_card.h"

namespace vorandel {

class Image;
class MiniPattern;
class PedraColor;
class Text;

class ColorCard : public PatternCard {
public:
    using PatternCard::PatternCard;

    std::vector<PedraColor*> pedras;
    std::vector<MiniPattern*> miniPremio;  // by level, over the cabinet's pay table
    Node* coracao = nullptr;               // the heart
    Text* capcn = nullptr;                 // the bet
    Text* txtPremio = nullptr;
    Image* frame = nullptr;             // its colour tells the bet
    std::map<PatternId, Node*> linhas;  // the overlay of each pattern that has one; the rows' serve two lines too

    void setNum(int index, int number) override;
    void setAposta(int bet) override;
    void Reset() override;
    bool IsOutlined(PatternId id) const;

protected:
    void marca(int cell) override;
    void setNormal(int cell);
    void OnNearMiss(const PatternRule& rule, int cell, int value) override;
    void OnChecked() override;

    // Shows a pattern as won, on its cells and in the pay table.
    void ShowWon(const PatternRule& rule, CellSet cells);
    MiniPattern& MiniOf(PatternId id) const;
    void ResetMiniPatterns();
    // Shows the overlay of a pattern made, and puts out those of the patterns that it voids; two lines show the rows
    // that make them. The full card is each machine's own to show.
    void ShowOutline(const PatternRule& rule);
    void escondeLinhas();
};

}  // namespace vorandel
